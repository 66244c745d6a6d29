// decodeJpeg on pictures written here with libjpeg, on the committed pictures and on a table of
// inputs that it must refuse.
#include "jpeg_decoder.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>  // jpeglib.h uses FILE without including <stdio.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace abitur {
namespace {

using Bytes = std::vector<uint8_t>;

// How a test picture is written.
struct Encoding {
    // The tests fill these fields by position, so their order matters: {16, 16, JCS_RGB, 3, true}
    // is a progressive picture. Width and height alone give a baseline RGB one.
    int width;
    int height;
    J_COLOR_SPACE space = JCS_RGB;
    // Must agree with the colour space: 1 for JCS_GRAYSCALE, 3 for JCS_RGB, 4 for JCS_CMYK.
    int components = 3;
    bool progressive = false;
    bool arithmetic = false;
};

// A smooth pattern, so that JPEG reproduces it closely: sample c of pixel (x, y).
uint8_t sample(int x, int y, int c) {
    // A wave that rises from 0 to 255 and falls back: t = 255 and t = 256 both give 255, and t =
    // 511 gives 0. In the first channel x = 85 gives 255 and x = 86 gives 253. A plain remainder
    // of 256 would jump from 255 to 0, and JPEG blurs such edges.
    const int t = (c == 0 ? x * 3 : c == 1 ? y * 20 : x + y) % 512;
    return static_cast<uint8_t>(t < 256 ? t : 511 - t);
}

// Writes the pattern of sample() as a JPEG in memory. The standard error handler ends the whole
// process on an error, so settings that libjpeg rejects do not show up as an ordinary test
// failure.
Bytes encode(const Encoding& e) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report an error.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; the caller
    // has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = e.width;
    cinfo.image_height = e.height;
    cinfo.input_components = e.components;
    cinfo.in_color_space = e.space;
    // Derives the remaining settings from the input colour space, so that must be set before, and
    // everything that departs from the defaults must come after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // The defaults store the colour of an RGB picture at half the resolution. Sampling factors of
    // 1 keep it for each pixel; otherwise neighbouring colours would be averaged and the
    // comparison with sample() would be off by more than its tolerance.
    for (int c = 0; c < e.components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    if (e.progressive) {
        jpeg_simple_progression(&cinfo);
    }
    // Needs a libjpeg built with arithmetic encoding; without it, starting the compression is an
    // error.
    cinfo.arith_code = e.arithmetic;
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row(static_cast<std::size_t>(e.width) * e.components);
    // jpeg_write_scanlines advances next_scanline, which is both the loop's counter and the y of
    // the row being filled.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < e.width; ++x) {
            for (int c = 0; c < e.components; ++c) {
                row[x * e.components + c] = sample(x, cinfo.next_scanline, c);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Buffer and size are final only after this call, so the copy is made afterwards. Destroying
    // the compressor leaves the buffer alone, and free releases it.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Bytes readPicture(const std::string& name) {
    std::ifstream in(std::string(ABITURWAHL_RESOURCES_DIR) + "/" + name, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        // Records the failure and carries on, as the fatal assertions cannot be used in a function
        // that returns a value. Callers then get an empty picture.
        ADD_FAILURE() << "cannot read " << name;
    }
    return bytes;
}

// Cutting to more than there is gives the whole input. That also covers an unreadable picture in
// badInputs, where whole.size() - 2 wraps round to a huge number.
Bytes prefix(const Bytes& bytes, std::size_t size) {
    return Bytes(bytes.begin(), bytes.begin() + std::min(size, bytes.size()));
}

// The picture with the height and width in its start-of-frame (baseline) header replaced.
Bytes withDeclaredSize(Bytes bytes, int width, int height) {
    // After the marker FF C0 come two bytes of length and one of precision, then height and width
    // with the high byte first. 60000 is written as EA 60. The bound keeps i + 8 inside the data.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<uint8_t>(height);
            bytes[i + 7] = static_cast<uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<uint8_t>(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no baseline start-of-frame header";
    return bytes;
}

TEST(DecodeJpeg, GivesTheRgbRowsOfTheEncodedPixels) {
    // 1 x 1 is the smallest picture, 13 x 7 has rows not a multiple of 4 or 8 bytes long, and
    // 4096 is the largest accepted width.
    for (const auto& [width, height] : {std::pair{1, 1}, {13, 7}, {4096, 3}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Bytes jpeg = encode({width, height});
        const JpegResult result = decodeJpeg(jpeg.data(), jpeg.size());
        ASSERT_TRUE(result.ok()) << result.error;
        // The dimensions and the number of bytes are asserted before the loops below, which index
        // the pixels by them.
        ASSERT_EQ(result.image.width, width);
        ASSERT_EQ(result.image.height, height);
        ASSERT_EQ(result.image.pixels.size(), static_cast<std::size_t>(width) * height * 3);
        int worst = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    // Rows follow each other without padding: in the 13 pixel wide picture, pixel
                    // (2, 1) starts at (1 * 13 + 2) * 3 = 45.
                    const int decoded = result.image.pixels[(y * width + x) * 3 + c];
                    worst = std::max(worst, std::abs(decoded - sample(x, y, c)));
                }
            }
        }
        // JPEG is lossy even at quality 100, so small deviations are allowed. Tracking the largest
        // one gives a single message per picture.
        EXPECT_LE(worst, 6);
    }
}

// An input that decodeJpeg refuses, and a part of the message it must give (or "" for any).
struct BadInput {
    std::string name;
    Bytes bytes;
    std::string reason;
};

std::vector<BadInput> badInputs() {
    const Bytes thumbsUp = readPicture("thumbs_up.jpg");
    // The encoded entries are well-formed JPEGs of a kind or size that is not accepted; 4097 is
    // one more than the widest picture allowed. The 60000 x 60000 header would call for 10.8
    // billion bytes of RGB.
    std::vector<BadInput> cases = {
        {"empty", {}, "empty"},
        {"garbage", {'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00}, "Not a JPEG file"},
        {"start marker only", {0xFF, 0xD8}, "Premature end"},
        {"grey-scale", encode({16, 16, JCS_GRAYSCALE, 1}), "1 colour component"},
        {"CMYK", encode({16, 16, JCS_CMYK, 4}), "4 colour components"},
        {"progressive", encode({16, 16, JCS_RGB, 3, true}), "progressive"},
        {"arithmetic-coded", encode({16, 16, JCS_RGB, 3, false, true}), "arithmetic"},
        {"4097 wide", encode({4097, 1}), "4097 x 1 pixels is too large"},
        {"declares 60000 x 60000", withDeclaredSize(thumbsUp, 60000, 60000), "too large"},
        {"declares height 0", withDeclaredSize(thumbsUp, 160, 0), "Empty JPEG image"},
    };
    for (const std::string name : {"thumbs_down.jpg", "thumbs_up.jpg", "logo.jpg", "ende.jpg"}) {
        const Bytes whole = readPicture(name);
        // Cut in the headers, in the middle of the entropy-coded data and before the end marker.
        for (const std::size_t size : {std::size_t{20}, std::size_t{400}, whole.size() / 2,
                                       whole.size() - 2, whole.size() - 1}) {
            // The two longest cuts lose just the end marker or its last byte. libjpeg itself
            // treats a premature end as a warning and fills in the rest, so these cases hold
            // decodeJpeg to reporting it as an error.
            cases.push_back({name + " cut to " + std::to_string(size) + " bytes",
                             prefix(whole, size), "Premature end of JPEG file"});
        }
    }
    return cases;
}

TEST(DecodeJpeg, RefusesBadInputWithAMessageAndNoImage) {
    for (const BadInput& input : badInputs()) {
        SCOPED_TRACE(input.name);
        const JpegResult result = decodeJpeg(input.bytes.data(), input.bytes.size());
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find(input.reason), std::string::npos) << result.error;
        // A refused input must not leave the dimensions of its header or partly decoded pixels in
        // the result.
        EXPECT_EQ(result.image.width, 0);
        EXPECT_EQ(result.image.height, 0);
        EXPECT_TRUE(result.image.pixels.empty());
    }
}

// decodeJpegRgb32 into rows with 8 bytes to spare at their ends, which must stay untouched; the
// words as decodeJpeg's pixels give them, 0xffRRGGBB, with spare words of 0.
struct Rgb32Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> words;
    std::string error;
};

Rgb32Picture decodeRgb32(const Bytes& jpeg) {
    Rgb32Picture picture;
    // The size is known only once the decoder has read the header, so the rows are allocated in
    // this callback. If the input is refused before that, the picture stays 0 x 0 without words.
    picture.error = decodeJpegRgb32(jpeg.data(), jpeg.size(), [&](int width, int height) {
        picture.width = width;
        picture.height = height;
        picture.words.assign(static_cast<std::size_t>(width + 2) * height, 0);
        // The second value is the distance between row starts in bytes: for 13 pixels it is 15 * 4
        // = 60, of which 52 belong to the picture.
        return Rgb32Target{reinterpret_cast<uint8_t*>(picture.words.data()),
                           static_cast<std::size_t>(width + 2) * 4};
    });
    return picture;
}

std::vector<uint32_t> expectedWords(const RgbImage& rgb) {
    std::vector<uint32_t> words;
    for (int y = 0; y < rgb.height; ++y) {
        for (int x = 0; x < rgb.width; ++x) {
            const uint8_t* p = &rgb.pixels[(static_cast<std::size_t>(y) * rgb.width + x) * 3];
            // The bytes 12, 34, 56 (hexadecimal) become 0xff123456. Comparing whole words keeps
            // the test independent of the machine's byte order.
            words.push_back(0xff000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
        }
        words.insert(words.end(), 2, 0);
    }
    return words;
}

TEST(DecodeJpegRgb32, GivesDecodeJpegsColoursAsNativeWordsInTheRowsItIsGiven) {
    std::vector<std::pair<std::string, Bytes>> pictures;
    for (const auto& [width, height] : {std::pair{1, 1}, {13, 7}, {4096, 3}}) {
        pictures.emplace_back(std::to_string(width) + " x " + std::to_string(height),
                              encode({width, height}));
    }
    for (const std::string name : {"thumbs_down.jpg", "thumbs_up.jpg", "logo.jpg", "ende.jpg"}) {
        pictures.emplace_back(name, readPicture(name));
    }
    for (const auto& [name, jpeg] : pictures) {
        SCOPED_TRACE(name);
        // decodeJpeg serves as the reference, so no tolerance is needed here: both functions
        // decode the same bytes and must agree exactly.
        const JpegResult rgb = decodeJpeg(jpeg.data(), jpeg.size());
        ASSERT_TRUE(rgb.ok()) << rgb.error;
        const Rgb32Picture picture = decodeRgb32(jpeg);
        EXPECT_EQ(picture.error, "");
        EXPECT_EQ(picture.width, rgb.image.width);
        EXPECT_EQ(picture.height, rgb.image.height);
        // The spare words are compared too, so a row written beyond its width fails even if the
        // colours are right.
        EXPECT_TRUE(picture.words == expectedWords(rgb.image));
    }
}

// Takes each row into one place and keeps a copy of it once it is written.
class RowCollector final : public Rgb32RowSink {
  public:
    bool begin(int width, int height) override {
        events.push_back("begin " + std::to_string(width) + " x " + std::to_string(height));
        row.assign(std::size_t(width), 0);
        return true;
    }
    uint8_t* rowPlace(int y) override {
        events.push_back("place " + std::to_string(y));
        // The same buffer is handed out for each row and overwritten by the next, which is why
        // rowWritten has to copy it. It gets its size in begin and is not resized afterwards, so
        // the pointer stays valid.
        return reinterpret_cast<uint8_t*>(row.data());
    }
    void rowWritten(int y) override {
        events.push_back("written " + std::to_string(y));
        words.insert(words.end(), row.begin(), row.end());
        words.insert(words.end(), 2, 0);  // as expectedWords spares them
    }

    // The calls in the order they came, which the collected words alone would not show.
    std::vector<std::string> events;
    std::vector<uint32_t> row;
    std::vector<uint32_t> words;
};

TEST(DecodeJpegRgb32Rows, HandsOverEachRowInTurnAsDecodeJpegRgb32WritesIt) {
    const Bytes jpeg = readPicture("ende.jpg");
    const JpegResult rgb = decodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_TRUE(rgb.ok()) << rgb.error;
    RowCollector rows;
    EXPECT_EQ(decodeJpegRgb32Rows(jpeg.data(), jpeg.size(), rows), "");
    // One begin and then place and written for each of the 269 rows, 539 events in all. A decoder
    // that asked for several places ahead or worked from the bottom up would fail here.
    std::vector<std::string> expected{"begin 323 x 269"};
    for (int y = 0; y < 269; ++y) {
        expected.push_back("place " + std::to_string(y));
        expected.push_back("written " + std::to_string(y));
    }
    EXPECT_EQ(rows.events, expected);
    EXPECT_TRUE(rows.words == expectedWords(rgb.image));

    // Half a file must give an error. Nothing is asserted about rows that were handed over before
    // it was noticed.
    RowCollector refused;
    EXPECT_NE(decodeJpegRgb32Rows(jpeg.data(), jpeg.size() / 2, refused), "");
}

TEST(DecodeJpegRgb32, RefusesWhatDecodeJpegRefusesWithTheSameMessage) {
    for (const BadInput& input : badInputs()) {
        SCOPED_TRACE(input.name);
        const JpegResult rgb = decodeJpeg(input.bytes.data(), input.bytes.size());
        // Compares the full message, whereas the test of decodeJpeg looks for a part of it.
        EXPECT_EQ(decodeRgb32(input.bytes).error, rgb.error);
    }
    const Bytes logo = readPicture("logo.jpg");
    // The callback signals that it has no room by returning an empty target; the decoder must
    // report that as an error of its own.
    EXPECT_EQ(decodeJpegRgb32(logo.data(), logo.size(), [](int, int) { return Rgb32Target{}; }),
              "not enough memory for the decoded picture");
}

}  // namespace
}  // namespace abitur
