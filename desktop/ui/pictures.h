// The pictures of the main window and the application icon. They are built into the program as
// Qt resources; the JPEG pictures are decoded by libjpeg (jpeg_decoder.h), not by Qt's plugins.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <cstddef>
#include <memory>

namespace abitur {

// The four distinct pictures of the main window.
enum class EmbeddedPicture {
    thumbsDown,  // rule not met: red button, thumb down, 161 x 160
    thumbsUp,    // rule met: green button, thumb up, 160 x 160
    logo,        // grey-scale logo, 181 x 179
    closing,     // the duck with the sign "ENDE", 323 x 269
};

// Memory that pictures are decoded into one after another, so that only as much of it is ever
// written as the largest picture needs: at start-up, memory written for the first time costs a
// page fault for every 4 KiB, a good part of what decoding costs.
class PictureBuffer {
  public:
    // Room for `bytes`, in this buffer's memory when it is large enough; what it held is lost.
    // Null when there is no memory for it.
    uchar* reserve(std::size_t bytes);

  private:
    std::unique_ptr<uchar[]> bytes_;
    std::size_t size_ = 0;
};

// Decodes the embedded picture to a Format_RGB32 image of its own. A picture that cannot be
// decoded is reported on standard error with its name and the reason ("abiturwahl: picture
// thumbs_down.jpg: <reason>") and gives a null image. Needs no QGuiApplication.
QImage embeddedPicture(EmbeddedPicture which);

// The same, decoded into `buffer`: the image uses the buffer's memory and is valid only until
// the buffer is used again or destroyed.
QImage embeddedPicture(EmbeddedPicture which, PictureBuffer& buffer);

// The application icon for the window's title bar and the task bar: its designed size of 32 x 32
// pixels in 16 colours and the sizes 48, 64 and 128 for scaled screens. Like every QIcon it
// can only be drawn once a QGuiApplication exists.
QIcon applicationIcon();

// Decodes the JPEG picture in `bytes` to a Format_RGB32 image. When that fails, writes
// "abiturwahl: picture <name>: <reason>" on standard error and returns a null image.
// Precondition: `name` is a null-terminated string.
QImage decodePicture(const QByteArray& bytes, const char* name);

}  // namespace abitur
