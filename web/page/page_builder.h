// Builds the window as elements of the page from the layout table.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace abitur::web {

// The built elements by their place in layout::kLayout; the window's own place holds the
// element of its client area, #Form1.
using Elements = std::vector<emscripten::val>;

// Sets the document's title and creates every object of the layout inside the shell's
// #frame: each with its layout name as id, its designed box, font, colour, caption and picture
// (from the shell's #pictures data). Panels and buttons lie above labels and pictures of the
// same parent; within a parent the buttons follow in their designed tab order, so that Tab
// moves through them as on the desktop. Binds no handler.
// Precondition: the shell's #frame is empty.
Elements buildPage();

// What a button is called on the page: its name for screen readers from the core, followed by
// its caption, so that the words seen on the button are part of its name (speech input finds a
// button by them). Empty when the core gives no name: the caption is the name then.
std::string pageButtonName(std::string_view name, std::string_view caption);

// Fits the labels to their texts as the desktop window does: a wrapped label whose text needs
// more lines than it was laid out for is drawn narrower, and every label is at least as large
// as laid out. Measures the texts, so it runs once the page's fonts have loaded.
void fitLabels(const Elements& elements);

}  // namespace abitur::web
