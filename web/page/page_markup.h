// The window as HTML, made from the layout table when the page is built: the page shows the
// whole window as soon as the browser has read it, before any script has run. No embind and no
// browser: the build runs it under node and writes the markup into the page's shell.
#pragma once

#include <string>
#include <string_view>

#include "layout.h"

namespace abitur::web {

// The markup of the window's client area, #Form1, with every object of the layout inside: each
// with its layout name as id, its designed box, font, colour, caption and name for screen
// readers, in the start state (no choice, every rule's thumbs-down shown, blank hints), with the
// panels' working colours. Panels and buttons lie above labels and pictures of the same parent;
// within a parent the buttons follow in their designed tab order, so that Tab moves through them
// as on the desktop. Each picture is the background of its kind's class (the shell's style), and
// a label whose text needs it is drawn narrower (labelStretch): the markup is the finished window.
std::string windowMarkup();

// The line the page shows, inside the window's frame, where scripts are off.
std::string noScriptMarkup();

// The window's title, escaped for HTML, for the document's <title>.
std::string titleMarkup();

}  // namespace abitur::web
