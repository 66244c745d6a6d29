// Feeds arbitrary bytes to decodeJpeg: it must not crash, leak or hang, and its result must be
// either a complete picture within the size limit or a message without a picture.
#include <cstddef>
#include <cstdint>

#include "jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const abitur::JpegResult result = abitur::decodeJpeg(data, size);
    const abitur::RgbImage& image = result.image;
    const bool consistent =
        result.ok() ? image.width >= 1 && image.width <= abitur::kMaxJpegSide &&
                          image.height >= 1 && image.height <= abitur::kMaxJpegSide &&
                          image.pixels.size() == std::size_t(image.width) * image.height * 3
                    : image.width == 0 && image.height == 0 && image.pixels.empty();
    if (!consistent) {
        __builtin_trap();
    }
    return 0;
}
