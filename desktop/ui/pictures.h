// The pictures of the main window and the application icon. They are built into the program as
// Qt resources; the JPEG pictures are decoded by libjpeg (jpeg_decoder.h), not by Qt's plugins.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace abitur {

// The four distinct pictures of the main window, each Format_RGB32, or null when it could not be
// decoded.
struct EmbeddedPictures {
    QImage thumbsDown;  // rule not met: red button, thumb down, 161 x 160
    QImage thumbsUp;    // rule met: green button, thumb up, 160 x 160
    QImage logo;        // grey-scale logo, 181 x 179
    QImage closing;     // the duck with the sign "ENDE", 323 x 269
};

// Decodes each embedded picture once, on the first call, and returns the same pictures on every
// call. A picture that cannot be decoded is reported on standard error with its name and the
// reason ("abiturwahl: picture thumbs_down.jpg: <reason>") and stays null. Needs no
// QGuiApplication; call it from one thread at a time until the first call has returned.
const EmbeddedPictures& embeddedPictures();

// The application icon for the window's title bar and the task bar: its designed size of 32 x 32
// pixels in 16 colours and the sizes 48, 64 and 128 for scaled screens. Like every QIcon it
// can only be drawn once a QGuiApplication exists.
QIcon applicationIcon();

// Decodes the JPEG picture in `bytes` to a Format_RGB32 image. When that fails, writes
// "abiturwahl: picture <name>: <reason>" on standard error and returns a null image.
// Precondition: `name` is a null-terminated string.
QImage decodePicture(const QByteArray& bytes, const char* name);

}  // namespace abitur
