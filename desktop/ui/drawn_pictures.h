// The pictures of the window at the sizes they are drawn in their boxes.
#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

#include "layout.h"

namespace abitur {

// Scales each distinct picture once for each drawn size, and shares the result between the
// controls that show it (the seven thumbs-down controls show one pixmap).
class DrawnPictures {
  public:
    // The record's picture fitted into its box (fittedSize); a null pixmap when the picture
    // could not be decoded. Precondition: a QGuiApplication exists.
    QPixmap get(const layout::LayoutRecord& record);

  private:
    struct Entry {
        layout::Picture picture;
        QSize size;
        QPixmap pixmap;
    };
    std::vector<Entry> entries_;
};

}  // namespace abitur
