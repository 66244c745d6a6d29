// The browser edition: finds the window that the page's markup shows and answers each click with
// the same selection command, evaluation and display state as the desktop window. Nothing is
// stored: the choice lives in this page's memory and is gone with the tab.
#include <emscripten/emscripten.h>

#include "display_state.h"
#include "jahrgang_page.h"
#include "layout.h"
#include "page_dom.h"
#include "page_notices.h"
#include "page_refresh.h"
#include "rule_evaluation.h"
#include "selection_commands.h"
#include "verdict_announcement.h"

namespace abitur::web {

namespace {

// The one choice of the visit.
ChoiceMatrix& choiceMatrix() {
    static ChoiceMatrix matrix;
    return matrix;
}

// The verdicts the page shows now: the start state's until the first click.
CheckResult& shownResult() {
    static CheckResult result;
    return result;
}

// Screen readers hear, politely, what a click changed of the verdicts; a click that changed none
// says nothing.
void announce(const CheckResult& result) {
    const std::string sentence = view::verdictAnnouncement(shownResult(), result);
    shownResult() = result;
    if (!sentence.empty()) {
        dom::announce(sentence);
    }
}

// The closing picture forgets the choice; a page may close only a window that a script opened,
// otherwise a notice over the window says that the tab may be closed.
void closeWindow() {
    resetChoices(choiceMatrix());
    showStartState();
    shownResult() = CheckResult{};
    dom::closeOrNotify(std::string(view::kForgottenNotice));
}

}  // namespace

}  // namespace abitur::web

// A click on the object at this place of the layout table.
extern "C" EMSCRIPTEN_KEEPALIVE void abiturwahl_click(int place) {
    using namespace abitur;
    const layout::LayoutRecord& record = layout::kLayout.at(std::size_t(place));
    if (record.name == "Image2") {
        web::closeWindow();
        return;
    }
    const SelectionCommand* command = findSelectionCommand(record.name);
    if (command == nullptr) {
        return;
    }
    runSelectionCommand(web::choiceMatrix(), *command);
    if (command->button == "BLL") {
        web::showHints(view::blankHints());
    }
    const CheckResult result = evaluateChoices(web::choiceMatrix());
    web::showDisplayState(view::displayState(result));
    web::announce(result);
}

// The window's own handler gives the panels their working colours, which the markup already
// has, and empties the choice.
int main() {
    using namespace abitur;
    web::dom::findWindow();
    resetChoices(web::choiceMatrix());
    web::dom::keepFitted(layout::kClientWidth, layout::kClientHeight);
    web::dom::focusQuietly(layout::recordIndex("B00"));
    web::jahrgang::start();
    web::dom::answerEarlyClicks();
    return 0;
}
