#include "drawn_pictures.h"

#include "pictures.h"
#include "widgets.h"

namespace abitur {

namespace {

const QImage& sourceImage(layout::Picture picture) {
    static const QImage none;
    const EmbeddedPictures& pictures = embeddedPictures();
    switch (picture) {
        case layout::Picture::thumbsDown:
            return pictures.thumbsDown;
        case layout::Picture::thumbsUp:
            return pictures.thumbsUp;
        case layout::Picture::logo:
            return pictures.logo;
        case layout::Picture::closing:
            return pictures.closing;
        case layout::Picture::none:
            break;
    }
    return none;
}

}  // namespace

QPixmap DrawnPictures::get(const layout::LayoutRecord& r) {
    const QImage& image = sourceImage(r.picture);
    const QSize drawn =
        fittedSize(image.size(), QSize(r.width, r.height), r.stretch, r.proportional);
    for (const Entry& e : entries_) {
        if (e.picture == r.picture && e.size == drawn) {
            return e.pixmap;
        }
    }
    QPixmap pixmap;
    if (!image.isNull()) {
        pixmap = QPixmap::fromImage(
            image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    entries_.push_back({r.picture, drawn, pixmap});
    return pixmap;
}

}  // namespace abitur
