// Finding bytes many at a time: the one place where the reader looks at sixteen bytes at once
// (SSE2, which every x86-64 has) or at eight (a plain word, as in the WebAssembly build, which
// keeps to what older phones' browsers run).
#pragma once

#include <algorithm>
#include <array>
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

// The high bit of each byte of the word that is `byte`, and of no other (no borrow crosses bytes).
constexpr uint64_t bytesEqual(uint64_t word, unsigned char byte) {
    const uint64_t x = word ^ (kOnes * byte);
    return ~(((x & kLows) + kLows) | x | kLows);
}

// The high bits of the word's eight bytes as the eight lowest bits, the first byte's lowest.
constexpr uint32_t gatherHighBits(uint64_t highs) {
    return uint32_t(((highs >> 7) * 0x0102040810204080ULL) >> 56);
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

// Finds the bytes of a set in a text, 64 bytes at a time: each block's positions of the set's
// bytes, of its first byte and of the bytes of 0x80 or above, as bits.
template <std::size_t N>
class ByteFinder {
  public:
    explicit ByteFinder(std::array<char, N> bytes) : bytes_(bytes) {
#if defined(__SSE2__)
        for (std::size_t i = 0; i < N; ++i) {
            each_[i] = _mm_set1_epi8(bytes[i]);
        }
#endif
    }

    // Up to 64 bytes of a text, [begin, end): bit k of `found` tells whether the byte at
    // begin + k is of the set, of `firsts` whether it is the set's first, of `highs` whether it
    // is 0x80 or above.
    struct Block {
        std::size_t begin = 0;
        std::size_t end = 0;
        uint64_t found = 0;
        uint64_t firsts = 0;
        uint64_t highs = 0;
    };

    // The block of the text that starts at `at`. Precondition: at < text.size().
    Block block(std::string_view text, std::size_t at) const {
        Block b{at, std::min(text.size(), at + kBlock)};
        const char* p = text.data() + at;
        std::size_t k = 0;
        if (b.end - at == kBlock) {
            for (; k < kBlock; k += 16) {
                sixteen(p + k, k, b);
            }
        }
        for (; at + k < b.end; ++k) {
            const bool of = std::find(bytes_.begin(), bytes_.end(), p[k]) != bytes_.end();
            b.found |= uint64_t(of) << k;
            b.firsts |= uint64_t(p[k] == bytes_[0]) << k;
            b.highs |= uint64_t(static_cast<unsigned char>(p[k]) >= 0x80) << k;
        }
        return b;
    }

  private:
    static constexpr std::size_t kBlock = 64;

    // The bits of the sixteen bytes at p, those of the block from bit k on.
    void sixteen(const char* p, std::size_t k, Block& b) const {
#if defined(__SSE2__)
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i first = _mm_cmpeq_epi8(v, each_[0]);
        __m128i found = first;
        for (std::size_t i = 1; i < N; ++i) {
            found = _mm_or_si128(found, _mm_cmpeq_epi8(v, each_[i]));
        }
        b.found |= uint64_t(uint32_t(_mm_movemask_epi8(found))) << k;
        b.firsts |= uint64_t(uint32_t(_mm_movemask_epi8(first))) << k;
        b.highs |= uint64_t(uint32_t(_mm_movemask_epi8(v))) << k;
#else
        for (std::size_t half = 0; half < 16; half += 8) {
            const uint64_t word = scan::wordAt(p + half);
            const uint64_t first = scan::bytesEqual(word, static_cast<unsigned char>(bytes_[0]));
            uint64_t marks = first;
            for (std::size_t i = 1; i < N; ++i) {
                marks |= scan::bytesEqual(word, static_cast<unsigned char>(bytes_[i]));
            }
            b.found |= uint64_t(scan::gatherHighBits(marks)) << (k + half);
            b.firsts |= uint64_t(scan::gatherHighBits(first)) << (k + half);
            b.highs |= uint64_t(scan::gatherHighBits(word & scan::kHighs)) << (k + half);
        }
#endif
    }

    std::array<char, N> bytes_;
#if defined(__SSE2__)
    __m128i each_[N];  // each byte of the set in all sixteen lanes
#endif
};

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

}  // namespace abitur::batch
