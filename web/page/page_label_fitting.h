// Fits the window's wrapped labels to their texts when the page is built, as the desktop window
// does when it starts: a label whose text needs more lines than it was laid out for is drawn
// narrower (scaled sideways), so that the browser shows the finished window from its markup.
// Widths come from the advances of the page's font (Liberation Sans, whose subset the page
// embeds), each the larger of its exact and its whole-pixel width, so that the fitting holds in
// engines that place glyphs either way; lines break as a browser breaks them with white-space:
// pre-wrap: after blanks and after a hyphen inside a word.
#pragma once

#include <string_view>

#include "layout.h"

namespace abitur::web {

// The number of lines a label was laid out for, in a face with the metrics of Arial.
int designedLines(const layout::LayoutRecord& label);

// The label's horizontal scale in percent: 100 when its text keeps its designed lines, else the
// largest of 95, 90, 85 and 80 at which it does (80 when none does). Precondition: the record is
// a label.
int labelStretch(const layout::LayoutRecord& label);

}  // namespace abitur::web
