// Prints the window's markup (windowMarkup, then the line for a page without scripts), or with
// the argument "title" the window's title, with "style" the stylesheet of the arrangements, with
// "text" every text the page draws, with "names" the year group view's list of known names, on
// standard output; the build writes them into the page's
// shell and cuts the page's fonts down to the characters of the text.
#include <cstdio>
#include <cstring>
#include <string>

#include "jahrgang_names_markup.h"
#include "page_arrangements.h"
#include "page_markup.h"
#include "page_text.h"

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "";
    const std::string text = std::strcmp(what, "title") == 0   ? abitur::web::titleMarkup()
                             : std::strcmp(what, "style") == 0 ? abitur::web::arrangementStyle()
                             : std::strcmp(what, "text") == 0  ? abitur::web::pageText()
                             : std::strcmp(what, "names") == 0
                                 ? abitur::web::knownNamesMarkup()
                                 : abitur::web::windowMarkup() + abitur::web::noScriptMarkup();
    // The line ends the output: node writes out standard output line by line.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
