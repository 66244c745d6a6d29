// The browser edition: finds the window that the page's markup shows and draws the core's answer
// to each click, as the desktop window does. Nothing is stored: the choice lives in this page's
// memory and is gone with the tab.
#include <emscripten/emscripten.h>

#include "jahrgang_page.h"
#include "layout.h"
#include "page_dom.h"
#include "page_notices.h"
#include "page_refresh.h"
#include "window_controller.h"

namespace abitur::web {

namespace {

// What decides each click: the one choice of the visit, and the verdicts the page shows.
view::WindowController& controller() {
    static view::WindowController one;
    return one;
}

// Draws the controller's answer: the hints blanked, the display state, the sentence for screen
// readers (politely; a click that turned no verdict says nothing). The closing picture has
// forgotten the choice: a page may close only a window that a script opened, otherwise a notice
// says that the tab may be closed.
void draw(const view::ClickAnswer& answer) {
    if (!answer.handled) {
        return;
    }
    if (answer.hintsBlanked) {
        showHints(view::blankHints());
    }
    showDisplayState(answer.display);
    if (!answer.announcement.empty()) {
        dom::announce(answer.announcement);
    }
    if (answer.closes) {
        dom::closeOrNotify(std::string(kForgottenNotice));
    }
}

}  // namespace

}  // namespace abitur::web

// A click on the object at this place of the layout table.
extern "C" EMSCRIPTEN_KEEPALIVE void abiturwahl_click(int place) {
    using namespace abitur;
    web::draw(web::controller().click(layout::kLayout.at(std::size_t(place)).name));
}

// Forgets the choice without closing the window: the start state, as before the first click, and
// nothing said. The year group view clicks a pupil's choice in after it (jahrgang_pupil.js).
extern "C" EMSCRIPTEN_KEEPALIVE void abiturwahl_forget() {
    using namespace abitur;
    web::controller() = view::WindowController();
    web::showHints(view::blankHints());
    web::showDisplayState(view::WindowController::start());
}

// The window's own handler gives the panels their working colours, which the markup already
// has; the controller starts with the empty choice.
int main() {
    using namespace abitur;
    web::dom::findWindow();
    web::controller();
    web::dom::keepFitted(layout::kClientWidth, layout::kClientHeight);
    web::dom::focusQuietly(layout::recordIndex("B00"));
    web::jahrgang::start();
    web::dom::answerEarlyClicks();
    return 0;
}
