// The window's answer to a click, decided once for both editions: the controller owns the choice
// and the verdicts last shown, runs the clicked object's selection command and the evaluation,
// and says what the window must show now. The desktop's handlers and the page's click entry only
// draw its answer.
#pragma once

#include <string>
#include <string_view>

#include "choice_matrix.h"
#include "display_state.h"
#include "rule_evaluation.h"

namespace abitur::view {

// What the window shows after a click.
struct ClickAnswer {
    // Whether the object answers clicks: a selection button or the closing picture. A click on
    // anything else changes nothing, and the rest of the answer is to be ignored.
    bool handled = false;
    // The closing picture: the window closes, and the choice is forgotten. A window that cannot
    // close itself (the page's tab) shows the start state in `display` instead.
    bool closes = false;
    // "BLL löschen": the five hint buttons are blanked (blankHints()) before `display` is shown,
    // whose hints then stay as they are.
    bool hintsBlanked = false;
    DisplayState display;  // what every control shows now
    // The sentence screen readers hear on the verdicts the click changed; empty when none changed.
    std::string announcement;

    bool operator==(const ClickAnswer&) const = default;
};

class WindowController {
  public:
    // The start state: the empty choice, whose verdicts the window shows before any click.
    WindowController();

    // What the window shows before its first click: the empty choice's faces and verdicts, every
    // hint blank. The desktop prepares its controls by it, the page's markup is written in it, and
    // the page's script starts from it; the closing picture's answer shows it again.
    static DisplayState start();

    // A click on the layout's object of this name (its `name` in layout::kLayout). It is handled
    // exactly when the object answers clicks (layout::answersClicks).
    ClickAnswer click(std::string_view object);

    const ChoiceMatrix& choices() const { return matrix_; }

  private:
    ClickAnswer close();

    ChoiceMatrix matrix_;
    CheckResult shown_;  // the verdicts the window shows now
};

// The name of the closing picture, whose click closes the window.
inline constexpr std::string_view kClosingPicture = "Image2";

}  // namespace abitur::view
