// Builds the main window's controls from the layout table.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <array>

#include "layout.h"

namespace abitur {

// The built objects by their place in layout::kLayout; the window's own place holds the client
// area, the widget inside the scroll area that holds the objects at their designed positions.
using Controls = std::array<QWidget*, layout::kRecordCount>;

// Gives the window its title, font, colour and size, and its icon once its first frame is painted
// (or a second after, if it is not painted by then), and creates every other object of the layout
// in its client area, each parent before its children, with its designed properties and picture;
// stacks each parent's children by their levels (layout::stackLevel); sets the tab order and puts
// the focus on B00. Binds no handler. Precondition: the window has no widget yet.
Controls buildForm(QScrollArea& form);

}  // namespace abitur
