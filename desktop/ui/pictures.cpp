#include "pictures.h"

#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "icon_pixels.h"
#include "jpeg_decoder.h"
#include "smooth_downscale.h"

// The resources live in a static library. Registering them from the code that reads them makes
// the linker keep them in every program that uses the pictures. Q_INIT_RESOURCE has to be used
// outside any namespace.
static void registerPictureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace abitur {
namespace {

void report(const char* name, const char* reason) {
    std::fprintf(stderr, "abiturwahl: picture %s: %s\n", name, reason);
}

// The picture at its own size, in memory of its own, in Qt's native 32-bit format, in which the
// window scales and draws it without converting it first.
class WholeRows final : public Rgb32RowSink {
  public:
    bool begin(int width, int height) override {
        image = QImage(width, height, QImage::Format_RGB32);
        return !image.isNull();
    }
    uint8_t* rowPlace(int y) override { return image.scanLine(y); }
    void rowWritten(int) override {}

    QImage image;
};

// The picture at the size `drawnSize` gives for its own: made smaller as its rows come when it
// shrinks both ways, else taken whole and scaled by Qt afterwards.
class FittedRows final : public Rgb32RowSink {
  public:
    explicit FittedRows(const std::function<QSize(QSize)>& drawnSize) : drawnSize_(drawnSize) {}

    bool begin(int width, int height) override {
        drawn_ = drawnSize_(QSize(width, height));
        if (!SmoothDownscale::shrinks(width, height, drawn_.width(), drawn_.height())) {
            return whole_.begin(width, height);
        }
        fitted_ = QImage(drawn_, QImage::Format_RGB32);
        if (fitted_.isNull()) {
            return false;
        }
        scaling_.emplace(width, height, drawn_.width(), drawn_.height(),
                         Rgb32Target{fitted_.bits(), std::size_t(fitted_.bytesPerLine())});
        return true;
    }
    uint8_t* rowPlace(int y) override {
        return scaling_ ? scaling_->rowPlace(y) : whole_.rowPlace(y);
    }
    void rowWritten(int y) override {
        if (scaling_) {
            scaling_->rowWritten(y);
        }
    }

    QImage result() const {
        if (scaling_) {
            return fitted_;
        }
        if (whole_.image.size() == drawn_) {
            return whole_.image;
        }
        return whole_.image.scaled(drawn_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

  private:
    const std::function<QSize(QSize)>& drawnSize_;
    QSize drawn_;
    WholeRows whole_;
    QImage fitted_;
    std::optional<SmoothDownscale> scaling_;
};

// Decodes `size` bytes of JPEG into `rows`. When that fails, says so on standard error.
bool decodeInto(const uchar* data, std::size_t size, const char* name, Rgb32RowSink& rows) {
    const std::string error = decodeJpegRgb32Rows(data, size, rows);
    if (!error.empty()) {
        report(name, error.c_str());
        return false;
    }
    return true;
}

const char* fileName(EmbeddedPicture which) {
    switch (which) {
        case EmbeddedPicture::thumbsDown:
            return "thumbs_down.jpg";
        case EmbeddedPicture::thumbsUp:
            return "thumbs_up.jpg";
        case EmbeddedPicture::logo:
            return "logo.jpg";
        case EmbeddedPicture::closing:
            break;
    }
    return "ende.jpg";
}

// Decodes the embedded picture from where it lies in the program, without copying its bytes.
bool decodeEmbedded(EmbeddedPicture which, Rgb32RowSink& rows) {
    registerPictureResources();
    const char* name = fileName(which);
    const QResource resource(QStringLiteral(":/pictures/") + QLatin1String(name));
    if (!resource.isValid()) {
        report(name, "not built into the program");
        return false;
    }
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        const QByteArray bytes = resource.uncompressedData();
        return decodeInto(reinterpret_cast<const uchar*>(bytes.constData()),
                          std::size_t(bytes.size()), name, rows);
    }
    return decodeInto(resource.data(), std::size_t(resource.size()), name, rows);
}

}  // namespace

QImage decodePicture(const QByteArray& bytes, const char* name) {
    WholeRows rows;
    const bool decoded = decodeInto(reinterpret_cast<const uchar*>(bytes.constData()),
                                    std::size_t(bytes.size()), name, rows);
    return decoded ? rows.image : QImage();
}

QImage embeddedPicture(EmbeddedPicture which) {
    WholeRows rows;
    return decodeEmbedded(which, rows) ? rows.image : QImage();
}

QImage drawnPicture(EmbeddedPicture which, const std::function<QSize(QSize)>& drawnSize) {
    FittedRows rows(drawnSize);
    return decodeEmbedded(which, rows) ? rows.result() : QImage();
}

QIcon applicationIcon() {
    // Up to 128 pixels: enough for title and task bars at twice or three times the scale. On X11
    // every size travels to the display server as ARGB when the window opens (over ssh, too):
    // 93 KiB for these, 349 KiB with 256 x 256, which launchers take from the icon theme.
    QIcon icon;
    for (const IconPixels& size : kIconPixels) {
        const QImage image(reinterpret_cast<const uchar*>(size.argbPremultiplied), size.width,
                           size.height, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace abitur
