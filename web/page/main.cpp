// The browser edition: finds the window that the page's markup shows and answers each click with
// the same selection command, evaluation and display state as the desktop window. Nothing is
// stored: the choice lives in this page's memory and is gone with the tab.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

#include "display_state.h"
#include "layout.h"
#include "page_builder.h"
#include "page_refresh.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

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

val byId(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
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
    showDisplayState(elements(), view::displayState(evaluateChoices(choiceMatrix())));
}

void fitLabelsNow(val) {
    fitLabels(elements());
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

// The window keeps its proportions and fills the viewport; below half its size it stops
// shrinking and the page scrolls.
void fit(val) {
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
