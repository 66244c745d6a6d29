// Prints the window's markup (windowMarkup), or with the argument "title" the window's title,
// on standard output; the build writes both into the page's shell.
#include <cstdio>
#include <cstring>
#include <string>

#include "page_markup.h"

int main(int argc, char** argv) {
    const bool title = argc > 1 && std::strcmp(argv[1], "title") == 0;
    const std::string text = title ? abitur::web::titleMarkup() : abitur::web::windowMarkup();
    // The line ends the output: node writes out standard output line by line.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
