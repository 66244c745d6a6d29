// Feeds arbitrary bytes to decodeJpeg: it must not crash, leak or hang, and its result must be
// either a complete picture within the size limit or a message without a picture. The same bytes
// also go through the row decoder into a picture made half as large as it is decoded, which must
// accept exactly what decodeJpeg accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "jpeg_decoder.h"
#include "smooth_downscale.h"

namespace {

class HalfSize final : public abitur::Rgb32RowSink {
  public:
    bool begin(int width, int height) override {
        const int halfWidth = std::max(1, width / 2);
        const int halfHeight = std::max(1, height / 2);
        row_.assign(std::size_t(width), 0);
        if (abitur::SmoothDownscale::shrinks(width, height, halfWidth, halfHeight)) {
            half_.assign(std::size_t(halfWidth) * std::size_t(halfHeight), 0);
            scaling_.emplace(width, height, halfWidth, halfHeight,
                             abitur::Rgb32Target{reinterpret_cast<uint8_t*>(half_.data()),
                                                 std::size_t(halfWidth) * 4});
        }
        return true;
    }
    uint8_t* rowPlace(int y) override {
        return scaling_ ? scaling_->rowPlace(y) : reinterpret_cast<uint8_t*>(row_.data());
    }
    void rowWritten(int y) override {
        if (scaling_) {
            scaling_->rowWritten(y);
        }
    }

  private:
    std::vector<uint32_t> row_;
    std::vector<uint32_t> half_;
    std::optional<abitur::SmoothDownscale> scaling_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const abitur::JpegResult result = abitur::decodeJpeg(data, size);
    const abitur::RgbImage& image = result.image;
    const bool consistent =
        result.ok() ? image.width >= 1 && image.width <= abitur::kMaxJpegSide &&
                          image.height >= 1 && image.height <= abitur::kMaxJpegSide &&
                          image.pixels.size() == std::size_t(image.width) * image.height * 3
                    : image.width == 0 && image.height == 0 && image.pixels.empty();
    HalfSize half;
    const bool halfDecoded = abitur::decodeJpegRgb32Rows(data, size, half).empty();
    if (!consistent || halfDecoded != result.ok()) {
        __builtin_trap();
    }
    return 0;
}
