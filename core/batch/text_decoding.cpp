#include "text_decoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "byte_scan.h"

namespace abitur::batch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// 0x80-0x9F of Windows-1252 as code points; 0 where the code page defines no character.
// 0xA0-0xFF are the same as in Latin-1.
constexpr std::array<uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isAscii(std::string_view bytes) {
    return findFirst(
               bytes, 0, [](uint64_t w) { return w & scan::kHighs; },
               [](unsigned char c) { return c >= 0x80; }) == bytes.size();
}

void appendUtf8(uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the UTF-8 sequence at bytes[i], or 0 when none starts there.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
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

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        i = findFirst(
            bytes, i, [](uint64_t w) { return w & scan::kHighs; },
            [](unsigned char c) { return c >= 0x80; });
        if (i == bytes.size()) {
            break;
        }
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool windows1252ToUtf8(std::string_view bytes, std::string& buffer) {
    buffer.clear();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            buffer += c;
        } else if (byte < 0xA0) {
            if (kHighControls[byte - 0x80] == 0) {
                return false;
            }
            appendUtf8(kHighControls[byte - 0x80], buffer);
        } else {
            appendUtf8(byte, buffer);
        }
    }
    return true;
}

std::string_view TextDecoder::decode(std::string_view bytes, bool firstRecord, std::string& buffer,
                                     Decoded& how) {
    how = Decoded::asFile;
    if (firstRecord && bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
        encoding_ = Encoding::utf8;
    }
    if (isAscii(bytes)) {
        return bytes;
    }
    const bool utf8 = isValidUtf8(bytes);
    if (encoding_ == Encoding::undecided) {
        encoding_ = utf8 ? Encoding::utf8 : Encoding::windows1252;
    }
    const bool fileIsUtf8 = encoding_ == Encoding::utf8;
    if (utf8 && fileIsUtf8) {
        return bytes;
    }
    const bool latin = windows1252ToUtf8(bytes, buffer);
    if (latin && !fileIsUtf8) {
        return buffer;
    }
    if (utf8) {
        how = Decoded::otherEncoding;
        return bytes;
    }
    how = latin ? Decoded::otherEncoding : Decoded::unreadable;
    return buffer;
}

}  // namespace abitur::batch
