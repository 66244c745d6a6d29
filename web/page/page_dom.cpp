#include "page_dom.h"

#include <emscripten/emscripten.h>

#include "layout.h"

// clang-format off
EM_JS(void, abiturwahl_find_window, (const char* names, const char* clickable), {
    var list = UTF8ToString(names).split(" ");
    var flags = UTF8ToString(clickable);
    Module.windowElements = list.map(function(name) { return document.getElementById(name); });
    Module.windowElements.forEach(function(element, place) {
        if (flags[place] === "1") {
            element.addEventListener("click", function() { _abiturwahl_click(place); });
        }
    });
});

EM_JS(void, abiturwahl_set_face, (int place, int bold, int pixels), {
    var element = Module.windowElements[place];
    element.style.fontWeight = bold ? "bold" : "normal";
    if (pixels) element.style.fontSize = "var(--font-" + pixels + "," + pixels + "px)";
    element.setAttribute("aria-pressed", bold ? "true" : "false");
});

EM_JS(void, abiturwahl_set_hidden, (int place, int hidden), {
    Module.windowElements[place].hidden = !!hidden;
});

EM_JS(void, abiturwahl_set_hint, (int place, const char* caption, const char* name), {
    var element = Module.windowElements[place];
    var text = UTF8ToString(caption);
    element.textContent = text;
    if (text === "") {
        element.setAttribute("aria-hidden", "true");
        element.setAttribute("tabindex", "-1");
        element.removeAttribute("aria-label");
    } else {
        element.removeAttribute("aria-hidden");
        element.removeAttribute("tabindex");
        element.setAttribute("aria-label", UTF8ToString(name));
    }
});

EM_JS(void, abiturwahl_announce, (const char* sentence), {
    var region = document.getElementById("verdicts");
    var text = UTF8ToString(sentence);
    region.textContent = region.textContent === text ? text + "\u00a0" : text;
});

EM_JS(void, abiturwahl_close_or_notify, (const char* text), {
    window.close();
    document.getElementById("verdicts").textContent = "";
    if (Module.dismissNotice) Module.dismissNotice();
    var notice = document.createElement("div");
    notice.id = "notice";
    notice.setAttribute("role", "status");
    notice.textContent = UTF8ToString(text);
    // Listened for from the window's capture phase: the click on the closing picture that shows
    // the notice has passed it already, the next click, tap or key anywhere removes the notice
    // before it does what it does. So does leaving for the year group view.
    var events = ["click", "keydown", "hashchange"];
    function dismiss() {
        notice.remove();
        events.forEach(function(type) { window.removeEventListener(type, dismiss, true); });
        Module.dismissNotice = null;
    }
    events.forEach(function(type) { window.addEventListener(type, dismiss, true); });
    Module.dismissNotice = dismiss;
    document.getElementById("frame").appendChild(notice);
    // On a phone the closing picture lies far below the title band.
    notice.scrollIntoView({ block: "nearest" });
});

EM_JS(void, abiturwahl_keep_fitted, (int width, int height), {
    function fit() {
        var scale = Math.max(0.5, Math.min(innerWidth / width, innerHeight / height));
        var frame = document.getElementById("frame");
        frame.style.width = scale * width + "px";
        frame.style.height = scale * height + "px";
        Module.windowElements[0].style.transform = "scale(" + scale + ")";
        Module.windowElements[0].style.setProperty("--ring", Math.max(2, 2 / scale) + "px");
    }
    fit();
    window.addEventListener("resize", fit);
});

EM_JS(void, abiturwahl_focus_quietly, (int place), {
    var root = document.documentElement;
    if (matchMedia("(pointer: coarse)").matches) {
        root.setAttribute("data-quiet-focus", "");
        window.addEventListener("keydown", function() {
            root.removeAttribute("data-quiet-focus");
        }, { capture: true, once: true });
    }
    Module.windowElements[place].focus();
});

EM_JS(void, abiturwahl_answer_early_clicks, (), {
    var early = window.abiturwahlEarlyClicks || [];
    window.abiturwahlReady = true;
    early.splice(0).forEach(function(id) {
        var element = document.getElementById(id);
        if (element) element.click();
    });
});
// clang-format on

namespace abitur::web::dom {

void findWindow() {
    std::string names;
    std::string clickable;
    for (const layout::LayoutRecord& r : layout::kLayout) {
        names += (names.empty() ? "" : " ") + std::string(r.name);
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
