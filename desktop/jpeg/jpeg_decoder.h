// Decoding of JPEG pictures held in memory into 24-bit RGB, through libjpeg. Free of Qt, so that
// the fuzzer and the tests can use it on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace abitur {

// The largest width and height that decodeJpeg accepts, in pixels.
inline constexpr int kMaxJpegSide = 4096;

// A decoded picture: `height` rows of `width * 3` bytes, each pixel red, green, blue, top row
// first. An empty image has width and height 0 and no pixels.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The outcome of decodeJpeg: either a picture and an empty error, or an empty picture and a
// non-empty English message saying why the input was refused.
struct JpegResult {
    RgbImage image;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Decodes the `size` bytes at `data` as one JPEG picture.
//
// Accepted: sequential (baseline or extended) Huffman-coded JPEG with 8-bit samples and three
// components (YCbCr or RGB), at most kMaxJpegSide pixels wide and high, complete up to its end
// marker. Refused with a message: empty input, input that is not JPEG, progressive or
// arithmetic-coded JPEG, grey-scale, CMYK and any other component count, larger pictures, and
// truncated or corrupt data (libjpeg's warnings about corrupt data count as errors, so a damaged
// picture is never returned half decoded).
//
// Preconditions: `data` points to `size` readable bytes; it may be null only when `size` is 0.
// The bytes are only read, and not referenced after the call returns. Thread-safe: each call has
// its own libjpeg state. Never prints, never exits the process.
JpegResult decodeJpeg(const uint8_t* data, std::size_t size);

// Where decodeJpegRgb32 writes a picture: its rows, `stride` bytes apart, from `pixels` on. No
// pixels means that there is no room for the picture.
struct Rgb32Target {
    uint8_t* pixels = nullptr;
    std::size_t stride = 0;
};

// Decodes like decodeJpeg, accepting and refusing the same inputs with the same messages, but
// straight into 32-bit pixels, each a native-endian word 0xffRRGGBB (the layout of Qt's
// QImage::Format_RGB32) with the colour values that decodeJpeg gives: there is no picture of
// 24-bit pixels to copy from. `place` is called once, with the picture's width and height, when
// its header has been read and accepted, and says where the rows go (width * 4 bytes each).
// Returns an empty string, or why the input was refused; a refusal after `place` may leave a
// part of the picture there. Thread-safe, never prints, never exits the process.
std::string decodeJpegRgb32(const uint8_t* data, std::size_t size,
                            const std::function<Rgb32Target(int width, int height)>& place);

// Takes the rows of a picture from decodeJpegRgb32Rows, one after another.
class Rgb32RowSink {
  public:
    virtual ~Rgb32RowSink() = default;
    // The picture's width and height, once its header has been read and accepted. False when
    // there is no room for it: the decoding then ends, refused for want of memory.
    virtual bool begin(int width, int height) = 0;
    // Where row `y` goes, width * 4 bytes; asked for every row in turn, from row 0 on.
    virtual uint8_t* rowPlace(int y) = 0;
    // Row `y` has been written to its place.
    virtual void rowWritten(int y) = 0;
};

// Decodes like decodeJpegRgb32, accepting and refusing the same inputs with the same messages and
// giving the same pixels, but hands each row to `sink` as soon as it is decoded, so that a sink
// which makes the picture smaller never needs room for all of it. A refusal after `begin` may
// come after some of the rows. Thread-safe, never prints, never exits the process.
std::string decodeJpegRgb32Rows(const uint8_t* data, std::size_t size, Rgb32RowSink& sink);

}  // namespace abitur
