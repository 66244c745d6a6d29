// The page's two arrangements of the window as CSS, made from the core's layout tables when the
// page is built: the designed window where it gives every target enough room, the touch
// arrangement elsewhere. The stylesheet alone picks between them, so the right one shows before
// any script runs, and a turn of the device or a resized browser switches at once.
#pragma once

#include <string>

#include "layout.h"

namespace abitur::web {

// The stylesheet of the touch arrangement (its narrow and wide variants), of the font sizes that
// both arrangements take from custom properties, and of printing. The touch arrangement shows on
// a screen whose primary pointer is coarse (a finger) when the designed window, scaled to the
// viewport, would make its smallest button smaller than a finger's target; on any screen when it
// would make it smaller than the smallest target any pointer may be given. Printing always shows
// the designed window.
std::string arrangementStyle();

// A font size in pixels as the page's markup and refresh write it: a custom property that the
// touch arrangement sets, falling back to the designed size ("var(--font-16,16px)").
std::string fontSize(int pixels);

// A colour as the page's markup and stylesheets write it: "rgb(0,128,255)".
std::string cssColour(layout::Rgb colour);

// The colour a panel is first shown in: its working colour where it has one, else its design
// colour.
layout::Rgb shownColour(const layout::LayoutRecord& panel);

}  // namespace abitur::web
