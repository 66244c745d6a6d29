#include "text_decoding.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "byte_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    return findHigh(bytes, 0) == bytes.size();
}

// Writes the code point (below U+10000) as UTF-8 at out; returns the bytes written.
std::size_t putUtf8(uint32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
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

// Copies the run of ASCII that starts at bytes[i] to out, and moves out past it; returns where
// the run ends. With SSE2 sixteen bytes are copied at once, also past the run's end: out has
// room for three bytes per byte of the line, and the bytes past the run are written over.
std::size_t copyAscii(std::string_view bytes, std::size_t i, char*& out) {
#if defined(__SSE2__)
    for (; i + 16 <= bytes.size(); i += 16, out += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), sixteen);
        if (const auto high = static_cast<uint32_t>(_mm_movemask_epi8(sixteen)); high != 0) {
            const auto run = std::size_t(std::countr_zero(high));
            out += run;
            return i + run;
        }
    }
#endif
    const std::size_t end = findHigh(bytes, i);
    if (end > i) {
        std::memcpy(out, bytes.data() + i, end - i);
        out += end - i;
    }
    return end;
}

// Windows-1252 to UTF-8 in the buffer, which is only ever grown (so that no line clears it
// first): the text is the returned view of it, whose data() is nullptr when a byte is one of
// the five that Windows-1252 leaves undefined.
std::string_view convertWindows1252(std::string_view bytes, std::string& buffer) {
    if (buffer.size() < 3 * bytes.size()) {
        buffer.resize(3 * bytes.size());  // no character takes more than three bytes
    }
    char* out = buffer.data();
    for (std::size_t i = copyAscii(bytes, 0, out); i < bytes.size();
         i = copyAscii(bytes, i + 1, out)) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const uint32_t code = byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        if (code == 0) {
            return {};
        }
        out += putUtf8(code, out);
    }
    return std::string_view(buffer.data(), std::size_t(out - buffer.data()));
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        i = findHigh(bytes, i);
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
    const std::string_view text = convertWindows1252(bytes, buffer);
    buffer.resize(text.size());
    return text.data() != nullptr;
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
    // The file's own encoding first: each line is read once in the usual case.
    if (encoding_ == Encoding::windows1252) {
        if (const std::string_view text = convertWindows1252(bytes, buffer); text.data()) {
            return text;
        }
    }
    const bool utf8 = isValidUtf8(bytes);
    if (encoding_ == Encoding::undecided) {
        encoding_ = utf8 ? Encoding::utf8 : Encoding::windows1252;
    }
    const bool fileIsUtf8 = encoding_ == Encoding::utf8;
    if (utf8) {
        how = fileIsUtf8 ? Decoded::asFile : Decoded::otherEncoding;
        return bytes;
    }
    const std::string_view text = convertWindows1252(bytes, buffer);
    how = text.data() == nullptr ? Decoded::unreadable
          : fileIsUtf8           ? Decoded::otherEncoding
                                 : Decoded::asFile;
    return text;
}

}  // namespace abitur::batch
