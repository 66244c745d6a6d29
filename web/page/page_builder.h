// Finds the window that the page's markup shows, for the page's script.
#pragma once

#include <emscripten/val.h>

#include <vector>

namespace abitur::web {

// The window's elements by their place in layout::kLayout; the window's own place holds the
// element of its client area, #Form1.
using Elements = std::vector<emscripten::val>;

// The elements of windowMarkup in the document, with the pictures' sources set from the shell's
// #pictures data. Precondition: the document holds the window's markup.
Elements findPage();

// Fits the labels to their texts as the desktop window does: a wrapped label whose text needs
// more lines than it was laid out for is drawn narrower. Measures the texts, so it runs once the
// page's fonts have loaded.
void fitLabels(const Elements& elements);

}  // namespace abitur::web
