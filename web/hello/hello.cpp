// Builds the page's one button through embind, inside the shell's <main id="window">. Texts
// go to the page as std::string, which embind reads as UTF-8 (a const char* would be read as
// Latin-1).
#include <emscripten/val.h>

#include <string>

int main() {
    using emscripten::val;
    val document = val::global("document");
    val button = document.call<val>("createElement", std::string("button"));
    button.set("id", std::string("B00"));
    button.set("textContent", std::string("Prüfung"));
    document.call<val>("getElementById", std::string("window")).call<void>("appendChild", button);
    return 0;
}
