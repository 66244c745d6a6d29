#include "drawn_pictures.h"

#include <utility>

#include "widgets.h"

namespace abitur {

namespace {

EmbeddedPicture embedded(layout::Picture picture) {
    switch (picture) {
        case layout::Picture::thumbsUp:
            return EmbeddedPicture::thumbsUp;
        case layout::Picture::logo:
            return EmbeddedPicture::logo;
        case layout::Picture::closing:
            return EmbeddedPicture::closing;
        case layout::Picture::thumbsDown:
        case layout::Picture::none:
            break;
    }
    return EmbeddedPicture::thumbsDown;
}

// The picture at the size it is drawn in the record's box, in memory of its own.
QPixmap drawn(const QImage& picture, const layout::LayoutRecord& r) {
    if (picture.isNull()) {
        return {};
    }
    const QSize size =
        fittedSize(picture.size(), QSize(r.width, r.height), r.stretch, r.proportional);
    // At its own size the picture is copied out of the decoding buffer, not shared with it.
    QImage image = size == picture.size()
                       ? picture.copy()
                       : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

// Whether two records draw the same picture at the same size.
bool drawnAlike(const layout::LayoutRecord& a, const layout::LayoutRecord& b) {
    return a.picture == b.picture && a.width == b.width && a.height == b.height &&
           a.stretch == b.stretch && a.proportional == b.proportional;
}

}  // namespace

QPixmap DrawnPictures::get(const layout::LayoutRecord& r) {
    if (r.picture == layout::Picture::none) {
        return {};
    }
    for (const Entry& e : entries_) {
        if (drawnAlike(*e.record, r)) {
            return e.pixmap;
        }
    }
    const QPixmap pixmap = drawn(embeddedPicture(embedded(r.picture), decoded_), r);
    entries_.push_back({&r, pixmap});
    return pixmap;
}

}  // namespace abitur
