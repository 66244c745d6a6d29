// Finding bytes many at a time: the one place where the reader looks at sixteen bytes at once
// (SSE2, which every x86-64 has) or at eight (a plain word, as in the WebAssembly build, which
// keeps to what older phones' browsers run). Everything else reads bytes through these.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace abitur::batch {

namespace scan {

inline constexpr uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr uint64_t kHighs = 0x8080808080808080ULL;
inline constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;

// The high bit of each byte of the word that is zero, and of no other (no borrow crosses bytes).
constexpr uint64_t zeroBytes(uint64_t word) {
    return ~(((word & kLows) + kLows) | word | kLows);
}

constexpr uint64_t bytesEqual(uint64_t word, unsigned char byte) {
    return zeroBytes(word ^ (kOnes * byte));
}

// The high bit of each byte below 0x20 (the control characters of ASCII).
constexpr uint64_t bytesBelowSpace(uint64_t word) {
    return ~(((word & kLows) + kOnes * 0x60) | word) & kHighs;
}

// Eight bytes as a word whose lowest byte is the first.
inline uint64_t wordAt(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

}  // namespace scan

// The first position at or after `from` whose byte is one of `bytes`, or text.size(). `high` is
// set when a byte of 0x80 or above stands before that position (it is never cleared).
template <typename... Bytes>
std::size_t findAnyOf(std::string_view text, std::size_t from, bool& high, Bytes... bytes) {
    std::size_t i = from;
    const char* p = text.data();
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i found = _mm_setzero_si128();
        ((found = _mm_or_si128(found, _mm_cmpeq_epi8(v, _mm_set1_epi8(char(bytes))))), ...);
        const auto at = static_cast<uint32_t>(_mm_movemask_epi8(found));
        const auto highs = static_cast<uint32_t>(_mm_movemask_epi8(v));
        if (at != 0) {
            high |= (highs & ((at & -at) - 1)) != 0;
            return i + std::size_t(std::countr_zero(at));
        }
        high |= highs != 0;
    }
#else
    for (; i + 8 <= text.size(); i += 8) {
        const uint64_t word = scan::wordAt(p + i);
        const uint64_t at = (scan::bytesEqual(word, static_cast<unsigned char>(bytes)) | ...);
        if (at != 0) {
            high |= (word & scan::kHighs & ((at & -at) - 1)) != 0;
            return i + std::size_t(std::countr_zero(at)) / 8;
        }
        high |= (word & scan::kHighs) != 0;
    }
#endif
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (((c == static_cast<unsigned char>(bytes)) || ...)) {
            return i;
        }
        high |= c >= 0x80;
    }
    return i;
}

// The first position at or after `from` whose byte is 0x80 or above, or text.size().
inline std::size_t findHigh(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        if (const uint64_t highs = scan::wordAt(text.data() + i) & scan::kHighs; highs != 0) {
            return i + std::size_t(std::countr_zero(highs)) / 8;
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

// Whether the text may hold a control character: a byte below 0x20, DEL, or the lead byte of
// U+0080 to U+00BF (of which U+0080 to U+009F are the C1 controls).
inline bool mayHoldControls(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const uint64_t w = scan::wordAt(text.data() + i);
        if ((scan::bytesBelowSpace(w) | scan::bytesEqual(w, 0x7F) | scan::bytesEqual(w, 0xC2)) !=
            0) {
            return true;
        }
    }
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || c == 0xC2) {
            return true;
        }
    }
    return false;
}

}  // namespace abitur::batch
