// Every text the page draws in its own fonts, made when the page is built: the page's fonts are
// cut down to its characters.
#pragma once

#include <string>

namespace abitur::web {

// The texts, one to a line: the window's captions, the page's notices and the sentences screen
// readers hear.
std::string pageText();

}  // namespace abitur::web
