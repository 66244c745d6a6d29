#include "text_decoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "byte_scan.h"

namespace abitur::batch {

namespace {

// 0x80-0x9F of Windows-1252 as code points; 0 where the code page defines no character.
// 0xA0-0xFF are the same as in Latin-1.
constexpr std::array<uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Whether the bytes are valid UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = findHigh(bytes, 0); i < bytes.size(); i = findHigh(bytes, i)) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        const unsigned char lead = at(0);
        const std::size_t length = lead < 0xC2   ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // The allowed range of the second byte.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (length == 0 || i + length > bytes.size() || at(1) < low || at(1) > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if ((at(k) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace

DecodedLine TextDecoder::decode(const ScannedLine& line) {
    if (!line.high) {
        return {line.text, line.cells, Decoded::asFile};
    }
    // The file's own encoding first: each line is read once in the usual case.
    if (encoding_ == Encoding::windows1252 && convert(line)) {
        return {converted_, cells_, Decoded::asFile};
    }
    const bool utf8 = isValidUtf8(line.text);
    if (encoding_ == Encoding::undecided) {
        encoding_ = utf8 ? Encoding::utf8 : Encoding::windows1252;
    }
    const bool fileIsUtf8 = encoding_ == Encoding::utf8;
    if (utf8) {
        return {line.text, line.cells, fileIsUtf8 ? Decoded::asFile : Decoded::otherEncoding};
    }
    if (!convert(line)) {
        return {{}, {}, Decoded::unreadable};
    }
    return {converted_, cells_, fileIsUtf8 ? Decoded::otherEncoding : Decoded::asFile};
}

// The line from Windows-1252: its ASCII copied in runs between the bytes above it, and its
// cells moved by what the bytes before them grew by.
bool TextDecoder::convert(const ScannedLine& line) {
    const std::string_view text = line.text;
    if (text_.size() < 3 * text.size()) {
        text_.resize(3 * text.size());  // no character takes more than three bytes
    }
    char* const start = text_.data();
    char* out = start;
    grown_.clear();
    std::size_t i = 0;
    for (std::size_t high = findHigh(text, 0); high < text.size(); high = findHigh(text, i)) {
        std::memcpy(out, text.data() + i, high - i);
        out += high - i;
        const auto byte = static_cast<unsigned char>(text[high]);
        const uint32_t code = byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        if (code == 0) {
            return false;
        }
        if (code < 0x800) {
            *out++ = char(0xC0 | (code >> 6));
        } else {
            *out++ = char(0xE0 | (code >> 12));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (code & 0x3F));
        grown_.emplace_back(high, out - start - std::ptrdiff_t(high) - 1);
        i = high + 1;
    }
    std::memcpy(out, text.data() + i, text.size() - i);
    converted_ = std::string_view(start, std::size_t(out - start) + text.size() - i);
    std::size_t k = 0;  // the cells and the bytes grown, both in the order of the line
    const auto moved = [&](uint32_t at) {
        for (; k < grown_.size() && grown_[k].first < at; ++k) {
        }
        return uint32_t(at + (k == 0 ? 0 : grown_[k - 1].second));
    };
    cells_.resize(line.cells.size());
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
        cells_[c] = {moved(line.cells[c].begin), moved(line.cells[c].end)};
    }
    return true;
}

}  // namespace abitur::batch
