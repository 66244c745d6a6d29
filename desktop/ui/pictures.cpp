#include "pictures.h"

#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstdio>
#include <functional>
#include <new>
#include <string>

#include "icon_pixels.h"
#include "jpeg_decoder.h"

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

// Where a picture of the given size is decoded to: a Format_RGB32 image, null when there is no
// memory for it.
using ImagePlace = std::function<QImage(int width, int height)>;

// Decodes `size` bytes of JPEG into the image that `place` gives for the picture's size; the
// picture is handed to Qt in its native 32-bit format, in which the window scales and draws it
// without converting it first.
QImage decodeInto(const uchar* data, std::size_t size, const char* name, const ImagePlace& place) {
    QImage image;
    const std::string error = decodeJpegRgb32(data, size, [&](int width, int height) {
        image = place(width, height);
        return image.isNull() ? Rgb32Target{}
                              : Rgb32Target{image.bits(), std::size_t(image.bytesPerLine())};
    });
    if (!error.empty()) {
        report(name, error.c_str());
        return {};
    }
    return image;
}

QImage imageOfItsOwn(int width, int height) {
    return QImage(width, height, QImage::Format_RGB32);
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
QImage decodeEmbedded(EmbeddedPicture which, const ImagePlace& place) {
    registerPictureResources();
    const char* name = fileName(which);
    const QResource resource(QStringLiteral(":/pictures/") + QLatin1String(name));
    if (!resource.isValid()) {
        report(name, "not built into the program");
        return {};
    }
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        const QByteArray bytes = resource.uncompressedData();
        return decodeInto(reinterpret_cast<const uchar*>(bytes.constData()),
                          std::size_t(bytes.size()), name, place);
    }
    return decodeInto(resource.data(), std::size_t(resource.size()), name, place);
}

}  // namespace

uchar* PictureBuffer::reserve(std::size_t bytes) {
    if (bytes > size_) {
        bytes_.reset();
        bytes_.reset(new (std::nothrow) uchar[bytes]);
        size_ = bytes_ ? bytes : 0;
    }
    return bytes_.get();
}

QImage decodePicture(const QByteArray& bytes, const char* name) {
    return decodeInto(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()),
                      name, imageOfItsOwn);
}

QImage embeddedPicture(EmbeddedPicture which) {
    return decodeEmbedded(which, imageOfItsOwn);
}

QImage embeddedPicture(EmbeddedPicture which, PictureBuffer& buffer) {
    return decodeEmbedded(which, [&buffer](int width, int height) {
        const qsizetype stride = qsizetype(width) * 4;
        uchar* memory = buffer.reserve(std::size_t(stride) * std::size_t(height));
        return memory ? QImage(memory, width, height, stride, QImage::Format_RGB32) : QImage();
    });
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
