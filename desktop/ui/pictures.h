// The pictures of the main window and the application icon. They are built into the program as
// Qt resources; the JPEG pictures are decoded by libjpeg (jpeg_decoder.h), not by Qt's plugins.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <functional>

namespace abitur {

// The four distinct pictures of the main window.
enum class EmbeddedPicture {
    thumbsDown,  // rule not met: red button, thumb down, 161 x 160
    thumbsUp,    // rule met: green button, thumb up, 160 x 160
    logo,        // grey-scale logo, 181 x 179
    closing,     // the duck with the sign "ENDE", 323 x 269
};

// Decodes the embedded picture to a Format_RGB32 image of its own. A picture that cannot be
// decoded is reported on standard error with its name and the reason ("abiturwahl: picture
// thumbs_down.jpg: <reason>") and gives a null image. Needs no QGuiApplication.
QImage embeddedPicture(EmbeddedPicture which);

// Decodes the embedded picture at the size `drawnSize` gives for its own size, to the pixels
// QImage::scaled with Qt::SmoothTransformation gives for it. A picture made smaller both ways is
// scaled as its rows are decoded, without room for the whole of it (see SmoothDownscale); others
// are decoded whole and scaled by Qt. Failures are reported as by embeddedPicture.
QImage drawnPicture(EmbeddedPicture which, const std::function<QSize(QSize)>& drawnSize);

// The application icon for the window's title bar and the task bar: its designed size of 32 x 32
// pixels in 16 colours and the sizes 48, 64 and 128 for scaled screens. Like every QIcon it
// can only be drawn once a QGuiApplication exists.
QIcon applicationIcon();

// Decodes the JPEG picture in `bytes` to a Format_RGB32 image. When that fails, writes
// "abiturwahl: picture <name>: <reason>" on standard error and returns a null image.
// Precondition: `name` is a null-terminated string.
QImage decodePicture(const QByteArray& bytes, const char* name);

}  // namespace abitur
