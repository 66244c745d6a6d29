/*
 * Turns a layout record into a pixmap. The first request for a picture and box decodes it; later
 * ones drawn alike are answered from a linearly searched list. That list points at the records, so
 * they must outlive it.
 */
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
    // The drawn size depends on the picture's own size, known only once decoding begins, hence a
    // callback.
    QImage drawn = drawnPicture(embedded(r.picture), [&r](QSize picture) {
        return fittedSize(picture, QSize(r.width, r.height), r.stretch, r.proportional);
    });
    const QPixmap pixmap = QPixmap::fromImage(std::move(drawn));
    // A null pixmap is kept too, so a picture that failed is not decoded again for the same box.
    entries_.push_back({&r, pixmap});
    return pixmap;
}

}  // namespace abitur
