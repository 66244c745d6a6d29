// The pictures of the window at the sizes they are drawn in their boxes.
#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

#include "layout.h"
#include "pictures.h"

namespace abitur {

// Scales each distinct picture once for each box it is drawn in, and shares the result between
// the controls that show it (the seven thumbs-down controls show one pixmap). The pictures are
// kept only at their drawn sizes.
class DrawnPictures {
  public:
    // The record's picture fitted into its box (fittedSize); a null pixmap when the picture
    // could not be decoded. Precondition: a QGuiApplication exists.
    QPixmap get(const layout::LayoutRecord& record);

  private:
    struct Entry {
        const layout::LayoutRecord* record;  // the first record drawn so
        QPixmap pixmap;
    };
    std::vector<Entry> entries_;
};

}  // namespace abitur
