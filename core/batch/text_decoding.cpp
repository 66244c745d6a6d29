#include "text_decoding.h"

#include <array>
#include <bit>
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

// 0x80-0xFF of Windows-1252 in UTF-8: up to three bytes each, the fourth their count (0 where
// the code page defines no character).
using Utf8Bytes = std::array<char, 4>;
constexpr std::array<Utf8Bytes, 128> kHighBytes = [] {
    std::array<Utf8Bytes, 128> table{};
    for (uint32_t byte = 0x80; byte <= 0xFF; ++byte) {
        const uint32_t code = byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        Utf8Bytes& out = table[byte - 0x80];
        if (code == 0) {
            continue;
        }
        if (code < 0x800) {
            out = {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F)), 0, 2};
        } else {
            out = {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)),
                   char(0x80 | (code & 0x3F)), 3};
        }
    }
    return table;
}();

// The length of the UTF-8 sequence at bytes[i], or 0 when none starts there.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > bytes.size() || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((at(k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// Writes the bytes, read as Windows-1252, as UTF-8 at out, which has room for three bytes per
// byte and eight more; returns the end of what was written, or nullptr when a byte is one of the
// five that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D). ASCII is copied eight
// bytes at a time, also past its end: what lies past it is written over.
inline char* putWindows1252(std::string_view bytes, char* out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (i + 8 <= bytes.size()) {
            std::memcpy(out, bytes.data() + i, 8);
            const uint64_t highs = scan::wordAt(bytes.data() + i) & scan::kHighs;
            const std::size_t ascii = highs == 0 ? 8 : std::size_t(std::countr_zero(highs)) / 8;
            i += ascii;
            out += ascii;
            if (ascii == 8) {
                continue;
            }
        } else if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            *out++ = bytes[i++];
            continue;
        }
        const Utf8Bytes& utf8 = kHighBytes[static_cast<unsigned char>(bytes[i]) - 0x80];
        if (utf8[3] == 0) {
            return nullptr;
        }
        std::memcpy(out, utf8.data(), 3);
        out += utf8[3];
        ++i;
    }
    return out;
}

}  // namespace

std::string_view encodingName(Encoding encoding) {
    return encoding == Encoding::windows1252 ? "Windows-1252" : "UTF-8";
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = findHigh(bytes, 0); i < bytes.size(); i = findHigh(bytes, i)) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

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

// The line from Windows-1252, cell by cell, so that the cells' places are known in the text.
bool TextDecoder::convert(const ScannedLine& line) {
    if (text_.size() < 3 * line.text.size() + 8) {
        text_.resize(3 * line.text.size() + 8);  // no character takes more than three bytes
    }
    cells_.clear();
    char* const start = text_.data();
    char* out = start;
    for (const CellSpan& cell : line.cells) {
        if (!cells_.empty()) {
            *out++ = line.text[cell.begin - 1];  // the separator
        }
        const auto begin = uint32_t(out - start);
        out = putWindows1252(line.text.substr(cell.begin, cell.end - cell.begin), out);
        if (out == nullptr) {
            return false;
        }
        cells_.push_back({begin, uint32_t(out - start)});
    }
    converted_ = std::string_view(start, std::size_t(out - start));
    return true;
}

}  // namespace abitur::batch
