// The main window: built from the layout, one instance (Form1) for the run.
#pragma once

#include <QLabel>
#include <QScrollArea>

#include "choice_matrix.h"
#include "form_controls.h"
#include "layout_builder.h"
#include "rule_evaluation.h"
#include "widgets.h"

namespace abitur {

class TForm1 : public QScrollArea {
  public:
    // Builds the window from the layout, binds each control to its member and each named handler
    // to its event, and runs FormCreate. The window is left hidden.
    explicit TForm1(QWidget* parent = nullptr);

    // The area that holds the objects at their designed positions; the window scrolls it
    // when it is made smaller than the area.
    QWidget* ClientArea = nullptr;

#define ABITUR_DECLARE(name) Button* name = nullptr;
    ABITUR_CHOICE_BUTTONS(ABITUR_DECLARE)
    ABITUR_OTHER_BUTTONS(ABITUR_DECLARE)
#undef ABITUR_DECLARE
#define ABITUR_DECLARE(name) ::abitur::Panel* name = nullptr;
    ABITUR_PANELS(ABITUR_DECLARE)
#undef ABITUR_DECLARE
#define ABITUR_DECLARE(name) QLabel* name = nullptr;
    ABITUR_LABELS(ABITUR_DECLARE)
#undef ABITUR_DECLARE
#define ABITUR_DECLARE(name) PictureBox* name = nullptr;
    ABITUR_PICTURES(ABITUR_DECLARE)
#undef ABITUR_DECLARE

    // Gives eight panels their working colours and empties the choice.
    void FormCreate();
    // Closes the window, as its close box does.
    void Image2Click();
    // Each runs its button's selection command, the evaluation and the refresh.
#define ABITUR_DECLARE(name) void name##Click();
    ABITUR_CHOICE_BUTTONS(ABITUR_DECLARE)
#undef ABITUR_DECLARE
    // Clears the special learning achievement and its hints, then evaluates and refreshes.
    void BLLClick();

  private:
    // The last step of every click: shows the result on the controls, then has screen readers
    // say in one sentence which verdicts it changed, if any.
    void showResult(const CheckResult& result);

    // The same controls by their place in the layout, for the refresh.
    Controls controls_{};
    // What the window shows now; before the first click that of the empty choice.
    CheckResult shown_{};
};

// The one main window of the run; set when it is created, never replaced.
extern TForm1* Form1;

// Gives the application the toolkit's own light style and palette on every desktop: the
// window's colours are fixed, so its buttons must not follow a desktop theme.
// Precondition: the QApplication exists.
void useFixedLook();

// The one choice of the run, shared by the click handlers and the evaluation.
ChoiceMatrix& choiceMatrix();

}  // namespace abitur
