/*
 * Carries calls from C++ to the script object pageDom. Each function of the dom namespace turns
 * its arguments into C types and hands them to an EM_JS function, whose body runs as JavaScript.
 * Records cross as numbers, their places in layout::kLayout; findWindow gives these a meaning by
 * sending the names in that order, so it has to come first.
 */
#include "page_dom.h"

#include <emscripten/emscripten.h>

#include "layout.h"

// The bindings to the page's script (page_dom.js): C strings become JavaScript strings.
EM_JS(void, abiturwahl_find_window, (const char* names, const char* clickable), {
    pageDom.find(UTF8ToString(names).split(" "), UTF8ToString(clickable), _abiturwahl_click);
});
// A bool crosses as the number 0 or 1, so the script receives no JavaScript boolean.
EM_JS(void, abiturwahl_set_face, (int place, int bold, int pixels),
      { pageDom.setFace(place, bold, pixels); });
EM_JS(void, abiturwahl_set_hidden, (int place, int hidden), { pageDom.setHidden(place, hidden); });
EM_JS(void, abiturwahl_set_hint, (int place, const char* caption, const char* name),
      { pageDom.setHint(place, UTF8ToString(caption), UTF8ToString(name)); });
EM_JS(void, abiturwahl_announce, (const char* sentence),
      { pageDom.announce(UTF8ToString(sentence)); });
EM_JS(void, abiturwahl_close_or_notify, (const char* text),
      { pageDom.closeOrNotify(UTF8ToString(text)); });
EM_JS(void, abiturwahl_keep_fitted, (int width, int height),
      { pageDom.keepFitted(width, height); });
EM_JS(void, abiturwahl_focus_quietly, (int place), { pageDom.focusQuietly(place); });
EM_JS(void, abiturwahl_answer_early_clicks, (), { pageDom.answerEarlyClicks(); });

namespace abitur::web::dom {

void findWindow() {
    std::string names;
    std::string clickable;
    for (const layout::LayoutRecord& r : layout::kLayout) {
        // The script splits the list at blanks, so a name must hold none: one would shift every
        // later place against kLayout and clickable.
        names += (names.empty() ? "" : " ") + std::string(r.name);
        // One character per record without separators, so that character i belongs to name i.
        clickable += layout::answersClicks(r) ? '1' : '0';
    }
    abiturwahl_find_window(names.c_str(), clickable.c_str());
}

void setFace(std::size_t record, bool bold, int pixelSize) {
    abiturwahl_set_face(int(record), bold, pixelSize);
}

void setHidden(std::size_t record, bool hidden) {
    abiturwahl_set_hidden(int(record), hidden);
}

void setHint(std::size_t record, const std::string& caption, const std::string& name) {
    abiturwahl_set_hint(int(record), caption.c_str(), name.c_str());
}

void announce(const std::string& sentence) {
    // The pointer is needed only during the call, as UTF8ToString makes a JavaScript string of its
    // own. It stops at the first null character.
    abiturwahl_announce(sentence.c_str());
}

void closeOrNotify(const std::string& notice) {
    abiturwahl_close_or_notify(notice.c_str());
}

void keepFitted(int clientWidth, int clientHeight) {
    abiturwahl_keep_fitted(clientWidth, clientHeight);
}

void focusQuietly(std::size_t record) {
    abiturwahl_focus_quietly(int(record));
}

void answerEarlyClicks() {
    abiturwahl_answer_early_clicks();
}

}  // namespace abitur::web::dom
