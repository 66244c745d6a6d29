// The browser edition: finds the window that the page's markup shows and answers each click with
// the same selection command, evaluation and display state as the desktop window. Nothing is
// stored: the choice lives in this page's memory and is gone with the tab.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

#include "display_state.h"
#include "layout.h"
#include "page_arrangements.h"
#include "page_builder.h"
#include "page_refresh.h"
#include "rule_evaluation.h"
#include "selection_commands.h"
#include "verdict_announcement.h"

namespace abitur::web {

namespace {

using emscripten::val;

// The page's one window and the one choice of the visit.
Elements& elements() {
    static Elements built;
    return built;
}

ChoiceMatrix& choiceMatrix() {
    static ChoiceMatrix matrix;
    return matrix;
}

// The verdicts the page shows now: the start state's until the first click.
CheckResult& shownResult() {
    static CheckResult result;
    return result;
}

// Whether the page's fonts have loaded, and whether the labels were fitted in them.
struct LabelFitting {
    bool fontsReady = false;
    bool fitted = false;
};
LabelFitting& labelFitting() {
    static LabelFitting state;
    return state;
}

val byId(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

bool touchArrangementShows() {
    return val::global("window").call<val>("matchMedia", touchQuery())["matches"].as<bool>();
}

// Screen readers hear, politely, what a click changed of the verdicts; a click that changed none
// says nothing. The same sentence twice in a row gets a trailing no-break space, so that it is a
// change of the live region and is heard again.
void announce(const CheckResult& result) {
    const std::string sentence = view::verdictAnnouncement(shownResult(), result);
    shownResult() = result;
    if (sentence.empty()) {
        return;
    }
    val region = byId("verdicts");
    const bool again = region["textContent"].as<std::string>() == sentence;
    region.set("textContent", again ? sentence + "\u00A0" : sentence);
}

void dismissNotice(val) {
    val notice = byId("notice");
    if (!notice.isNull()) {
        notice.call<void>("remove");
    }
}

// A page may close only a window that a script opened: otherwise a notice over the window
// says that the choice is forgotten and the tab may be closed. A click on it removes it.
void closeWindow() {
    resetChoices(choiceMatrix());
    showStartState(elements());
    shownResult() = CheckResult{};
    val::global("window").call<void>("close");
    dismissNotice(val::undefined());
    val notice = val::global("document").call<val>("createElement", std::string("div"));
    notice.set("id", std::string("notice"));
    notice.call<void>("setAttribute", std::string("role"), std::string("status"));
    notice.set("textContent",
               std::string("Die Wahl ist vergessen. Du kannst diesen Tab jetzt schließen."));
    notice.call<void>("addEventListener", std::string("click"),
                      val::module_property("abiturwahlDismissNotice"));
    byId("frame").call<void>("appendChild", notice);
}

void click(val event) {
    const std::string name = event["currentTarget"]["id"].as<std::string>();
    if (name == "Image2") {
        closeWindow();
        return;
    }
    const SelectionCommand* command = findSelectionCommand(name);
    if (command == nullptr) {
        return;
    }
    runSelectionCommand(choiceMatrix(), *command);
    if (command->button == "BLL") {
        showHints(elements(), view::blankHints());
    }
    const CheckResult result = evaluateChoices(choiceMatrix());
    showDisplayState(elements(), view::displayState(result));
    announce(result);
}

// Labels are fitted to the designed window once, in the page's fonts; while the touch
// arrangement shows, that waits until the designed window shows.
void fitLabelsOnce() {
    LabelFitting& state = labelFitting();
    if (state.fontsReady && !state.fitted && !touchArrangementShows()) {
        fitLabels(elements());
        state.fitted = true;
    }
}

void fitLabelsNow(val) {
    labelFitting().fontsReady = true;
    fitLabelsOnce();
}

// The labels are measured in the page's own fonts: loading them is asked for first, so that
// the document's fonts are ready only once both are there.
void fitLabelsWhenFontsAreReady() {
    val fonts = val::global("document")["fonts"];
    for (const char* font : {"12px \"Abiturwahl Sans\"", "bold 12px \"Abiturwahl Sans\""}) {
        fonts.call<val>("load", std::string(font));
    }
    fonts["ready"].call<val>("then", val::module_property("abiturwahlFitLabels"));
}

// The designed window keeps its proportions and fills the viewport; below half its size it stops
// shrinking and the page scrolls. The touch arrangement sizes itself in the stylesheet, over
// what is set here.
void fit(val) {
    fitLabelsOnce();
    const val window = val::global("window");
    const double scale =
        std::max(0.5, std::min(window["innerWidth"].as<double>() / layout::kClientWidth,
                               window["innerHeight"].as<double>() / layout::kClientHeight));
    val frame = byId("frame");
    frame["style"].set("width", std::to_string(scale * layout::kClientWidth) + "px");
    frame["style"].set("height", std::to_string(scale * layout::kClientHeight) + "px");
    elements()[0]["style"].set("transform", "scale(" + std::to_string(scale) + ")");
}

// Every object whose layout names a click handler answers clicks. The window's own handler
// gives the panels their working colours, which the markup already has, and empties the
// choice.
void bindHandlers() {
    const val listener = val::module_property("abiturwahlClick");
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        if (!layout::kLayout[i].handler.empty()) {
            elements()[i].call<void>("addEventListener", std::string("click"), listener);
        }
    }
    resetChoices(choiceMatrix());
}

}  // namespace

}  // namespace abitur::web

EMSCRIPTEN_BINDINGS(abiturwahl) {
    emscripten::function("abiturwahlClick", &abitur::web::click);
    emscripten::function("abiturwahlDismissNotice", &abitur::web::dismissNotice);
    emscripten::function("abiturwahlFit", &abitur::web::fit);
    emscripten::function("abiturwahlFitLabels", &abitur::web::fitLabelsNow);
}

int main() {
    using namespace abitur::web;
    elements() = findPage();
    bindHandlers();
    fitLabelsWhenFontsAreReady();
    fit(val::undefined());
    val::global("window").call<void>("addEventListener", std::string("resize"),
                                     val::module_property("abiturwahlFit"));
    elements()[abitur::layout::recordIndex("B00")].call<void>("focus");
    return 0;
}
