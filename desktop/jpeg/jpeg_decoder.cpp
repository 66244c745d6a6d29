#include "jpeg_decoder.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including <stdio.h>
#include <utility>

namespace abitur {
namespace {

static_assert(sizeof(unsigned long) >= sizeof(std::size_t), "jpeg_mem_src takes the size as long");

// libjpeg-turbo writes 0xffRRGGBB words itself, with the same colour conversion as for RGB: the
// bytes blue, green, red, alpha on little-endian machines, alpha, red, green, blue on big-endian
// ones; alpha is always 0xff.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_ARGB;
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRA;
#endif

// libjpeg reports errors through this record. The handlers below copy libjpeg's formatted message
// into it and jump back to the guarded step that called into libjpeg.
struct ErrorManager {
    jpeg_error_mgr pub;  // first member: libjpeg's pointer to it also points to the whole record
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failWithMessage(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    cinfo->err->format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Level -1 is a warning about corrupt data (such as a premature end of the data), which counts as
// an error here; higher levels are trace messages, which are dropped.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) {
        failWithMessage(cinfo);
    }
}

void dropMessage(j_common_ptr) {}

// The libjpeg state of one decoding. It starts zeroed, so that destroying it is safe at every
// stage, even when jpeg_create_decompress itself has failed.
struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};

    Decompressor() {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = failWithMessage;
        err.pub.emit_message = onMessage;
        err.pub.output_message = dropMessage;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// Runs `step`, which calls into libjpeg, and tells whether it completed. On an error libjpeg's
// handler jumps back to the setjmp here, skipping only libjpeg's frames and the step's; steps
// hold nothing with a destructor, so the jump skips no destructor.
template <typename Step>
bool guarded(Decompressor& d, const Step& step) {
    if (setjmp(d.err.jump) != 0) {
        return false;
    }
    step();
    return true;
}

// Why a picture whose header has been read cannot be decoded, or an empty string.
std::string refusal(const jpeg_decompress_struct& c) {
    if (c.progressive_mode) {
        return "progressive JPEG is not supported, only sequential JPEG";
    }
    if (c.arith_code) {
        return "arithmetic-coded JPEG is not supported, only Huffman-coded JPEG";
    }
    if (c.data_precision != 8) {
        return "JPEG with " + std::to_string(c.data_precision) +
               "-bit samples is not supported, only 8-bit samples";
    }
    if (c.num_components != 3) {
        const std::string count = std::to_string(c.num_components);
        return "JPEG with " + count +
               (c.num_components == 1 ? " colour component" : " colour components") +
               " is not supported (grey-scale has 1, CMYK 4), only with 3";
    }
    if (c.image_width > kMaxJpegSide || c.image_height > kMaxJpegSide) {
        return "a picture of " + std::to_string(c.image_width) + " x " +
               std::to_string(c.image_height) + " pixels is too large, at most " +
               std::to_string(kMaxJpegSide) + " x " + std::to_string(kMaxJpegSide) +
               " pixels are supported";
    }
    return {};
}

// Reads all rows of a started decompression, each to where `place(y)` says, and tells
// `written(y)` when row y is there.
template <typename Place, typename Written>
void readRows(jpeg_decompress_struct& c, const Place& place, const Written& written) {
    while (c.output_scanline < c.output_height) {
        const auto y = static_cast<int>(c.output_scanline);
        JSAMPROW row = place(y);
        if (jpeg_read_scanlines(&c, &row, 1) != 1) {
            return;  // cannot happen with a memory source; jpeg_finish_decompress then fails
        }
        written(y);
    }
}

// The rows of a picture in one place, `stride` bytes apart.
class PlacedRows final : public Rgb32RowSink {
  public:
    explicit PlacedRows(const std::function<Rgb32Target(int width, int height)>& place)
        : place_(place) {}
    bool begin(int width, int height) override {
        target_ = place_(width, height);
        return target_.pixels != nullptr;
    }
    uint8_t* rowPlace(int y) override { return target_.pixels + std::size_t(y) * target_.stride; }
    void rowWritten(int) override {}

  private:
    const std::function<Rgb32Target(int width, int height)>& place_;
    Rgb32Target target_;
};

// Reads the header of the picture and starts its decompression into the colour space `out`.
// Returns why the picture cannot be decoded, or an empty string.
std::string start(Decompressor& d, const uint8_t* data, std::size_t size, J_COLOR_SPACE out) {
    jpeg_decompress_struct& c = d.cinfo;
    const bool headerRead = guarded(d, [&] {
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, data, size);
        jpeg_read_header(&c, TRUE);
    });
    if (!headerRead) {
        return d.err.message;
    }
    if (std::string why = refusal(c); !why.empty()) {
        return why;
    }
    c.out_color_space = out;
    if (!guarded(d, [&] { jpeg_start_decompress(&c); })) {
        return d.err.message;
    }
    return {};
}

constexpr const char* kEmptyInput = "the input is empty, there is no JPEG data";

JpegResult failure(std::string message) {
    JpegResult result;
    result.error = std::move(message);
    return result;
}

}  // namespace

JpegResult decodeJpeg(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return failure(kEmptyInput);
    }
    Decompressor d;
    if (std::string why = start(d, data, size, JCS_RGB); !why.empty()) {
        return failure(std::move(why));
    }
    jpeg_decompress_struct& c = d.cinfo;
    RgbImage image;
    image.width = static_cast<int>(c.output_width);
    image.height = static_cast<int>(c.output_height);
    try {
        image.pixels.resize(std::size_t{c.output_width} * c.output_height * 3);
    } catch (const std::bad_alloc&) {
        return failure("not enough memory for the decoded picture");
    }
    uint8_t* const pixels = image.pixels.data();
    const std::size_t stride = std::size_t{c.output_width} * 3;
    if (!guarded(d, [&] {
            readRows(
                c, [&](int y) { return pixels + std::size_t(y) * stride; }, [](int) {});
            jpeg_finish_decompress(&c);
        })) {
        return failure(d.err.message);
    }
    return JpegResult{std::move(image), {}};
}

std::string decodeJpegRgb32(const uint8_t* data, std::size_t size,
                            const std::function<Rgb32Target(int width, int height)>& place) {
    PlacedRows rows(place);
    return decodeJpegRgb32Rows(data, size, rows);
}

std::string decodeJpegRgb32Rows(const uint8_t* data, std::size_t size, Rgb32RowSink& sink) {
    if (size == 0) {
        return kEmptyInput;
    }
    Decompressor d;
    if (std::string why = start(d, data, size, kRgb32Space); !why.empty()) {
        return why;
    }
    jpeg_decompress_struct& c = d.cinfo;
    if (!sink.begin(int(c.output_width), int(c.output_height))) {
        return "not enough memory for the decoded picture";
    }
    if (!guarded(d, [&] {
            readRows(
                c, [&](int y) { return sink.rowPlace(y); }, [&](int y) { sink.rowWritten(y); });
            jpeg_finish_decompress(&c);
        })) {
        return d.err.message;
    }
    return {};
}

}  // namespace abitur
