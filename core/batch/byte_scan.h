// Finding bytes in a line eight at a time: a year group's file is read at the speed of a few
// plain passes over its bytes, so the passes look at whole words where they can, and at sixteen
// bytes at once where the processor has SSE2 (every x86-64; the WebAssembly build has words).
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

inline uint64_t wordAt(std::string_view text, std::size_t i) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

}  // namespace scan

// The first position at or after `from` whose byte is one the predicate marks in a word
// (a function of uint64_t giving high bits) or for which `single` holds; text.size() if none.
template <typename Marks, typename Single>
std::size_t findFirst(std::string_view text, std::size_t from, Marks marks, Single single) {
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        const uint64_t found = marks(scan::wordAt(text, i));
        if (found != 0) {
            return i + std::size_t(std::countr_zero(found)) / 8;
        }
    }
    for (; i < text.size(); ++i) {
        if (single(static_cast<unsigned char>(text[i]))) {
            return i;
        }
    }
    return text.size();
}

#if defined(__SSE2__)
namespace scan {

// A bit per byte of the sixteen at p, set where the byte is one of `bytes`.
template <typename... Bytes>
uint32_t sixteenEqual(const char* p, Bytes... bytes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i found = _mm_setzero_si128();
    ((found = _mm_or_si128(found, _mm_cmpeq_epi8(v, _mm_set1_epi8(bytes)))), ...);
    return static_cast<uint32_t>(_mm_movemask_epi8(found));
}

// A bit per byte of the sixteen at p, set where the byte is 0x80 or above.
inline uint32_t sixteenHigh(const char* p) {
    return static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
}

}  // namespace scan
#endif

// The first position at or after `from` whose byte is one of `bytes`, or text.size().
template <typename... Bytes>
std::size_t findAnyOf(std::string_view text, std::size_t from, Bytes... bytes) {
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        if (const uint32_t found = scan::sixteenEqual(text.data() + i, bytes...); found != 0) {
            return i + std::size_t(std::countr_zero(found));
        }
    }
#endif
    return findFirst(
        text, i,
        [=](uint64_t w) { return (scan::bytesEqual(w, static_cast<unsigned char>(bytes)) | ...); },
        [=](unsigned char c) { return ((c == static_cast<unsigned char>(bytes)) || ...); });
}

// The first position at or after `from` whose byte is 0x80 or above (no ASCII), or text.size().
inline std::size_t findHigh(std::string_view text, std::size_t from) {
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        if (const uint32_t found = scan::sixteenHigh(text.data() + i); found != 0) {
            return i + std::size_t(std::countr_zero(found));
        }
    }
#endif
    return findFirst(
        text, i, [](uint64_t w) { return w & scan::kHighs; },
        [](unsigned char c) { return c >= 0x80; });
}

// Calls found(i) for each position i of the byte in the text, in order.
template <typename Found>
void forEachByte(std::string_view text, char byte, Found found) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        for (uint32_t at = scan::sixteenEqual(text.data() + i, byte); at != 0; at &= at - 1) {
            found(i + std::size_t(std::countr_zero(at)));
        }
    }
#endif
    const auto b = static_cast<unsigned char>(byte);
    for (; i + 8 <= text.size(); i += 8) {
        for (uint64_t at = scan::bytesEqual(scan::wordAt(text, i), b); at != 0; at &= at - 1) {
            found(i + std::size_t(std::countr_zero(at)) / 8);
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] == byte) {
            found(i);
        }
    }
}

// The first position of the byte at or after `from`, or text.size().
inline std::size_t findByte(std::string_view text, std::size_t from, char byte) {
    return findAnyOf(text, from, byte);
}

// Whether the text may hold a control character: a byte below 0x20, DEL, or the lead byte of
// U+0080 to U+00BF (of which U+0080 to U+009F are the C1 controls).
inline bool mayHoldControls(std::string_view text) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i below = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
        const __m128i other = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)),
                                           _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xC2))));
        if (_mm_movemask_epi8(_mm_or_si128(below, other)) != 0) {
            return true;
        }
    }
#endif
    return findFirst(
               text, i,
               [](uint64_t w) {
                   return scan::bytesBelowSpace(w) | scan::bytesEqual(w, 0x7F) |
                          scan::bytesEqual(w, 0xC2);
               },
               [](unsigned char c) { return c < 0x20 || c == 0x7F || c == 0xC2; }) < text.size();
}

}  // namespace abitur::batch
