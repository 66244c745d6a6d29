#include "pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <cstring>

#include "jpeg_decoder.h"

// The resources live in a static library. Registering them from the code that reads them makes
// the linker keep them in every program that uses the pictures. Q_INIT_RESOURCE has to be used
// outside any namespace.
static void registerPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace abitur {
namespace {

void report(const char* name, const char* reason) {
    std::fprintf(stderr, "abiturwahl: picture %s: %s\n", name, reason);
}

// The picture is handed to Qt in its native 32-bit format, in which the window scales and draws
// it without converting it first.
QImage toQImage(const RgbImage& rgb) {
    QImage image(rgb.width, rgb.height, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const uint8_t* source = rgb.pixels.data();
    for (int y = 0; y < rgb.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rgb.width; ++x, source += 3) {
            row[x] = qRgb(source[0], source[1], source[2]);
        }
    }
    return image;
}

QImage loadEmbedded(const char* name) {
    QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        report(name, "not built into the program");
        return {};
    }
    return decodePicture(file.readAll(), name);
}

}  // namespace

QImage decodePicture(const QByteArray& bytes, const char* name) {
    const JpegResult result = decodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size()));
    if (!result.ok()) {
        report(name, result.error.c_str());
        return {};
    }
    QImage image = toQImage(result.image);
    if (image.isNull()) {
        report(name, "not enough memory for the picture");
    }
    return image;
}

const EmbeddedPictures& embeddedPictures() {
    static const EmbeddedPictures pictures = [] {
        registerPictureResources();
        return EmbeddedPictures{loadEmbedded("thumbs_down.jpg"), loadEmbedded("thumbs_up.jpg"),
                                loadEmbedded("logo.jpg"), loadEmbedded("ende.jpg")};
    }();
    return pictures;
}

QIcon applicationIcon() {
    registerPictureResources();
    // Up to 128 pixels: enough for title and task bars at twice or three times the scale. On X11
    // every size travels to the display server as ARGB when the window opens (over ssh, too):
    // 93 KiB for these, 349 KiB with 256 x 256, which launchers take from the icon theme.
    static constexpr const char* sizes[] = {"abiturwahl.png", "icons/abiturwahl_48.png",
                                            "icons/abiturwahl_64.png", "icons/abiturwahl_128.png"};
    QIcon icon;
    for (const char* name : sizes) {
        // The format is named, not guessed: guessing it would load every image format plugin of
        // Qt (GIF, ICO, JPEG) at start-up only to ask each whether it reads the picture.
        QImageReader reader(QStringLiteral(":/pictures/") + QLatin1String(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace abitur
