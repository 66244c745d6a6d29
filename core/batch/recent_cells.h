// A small cache of answers about cells, by the cells' bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace abitur::batch {

// The answers for the cells last asked about, as they were written: a year group's table repeats
// a handful of spellings (and of slips) in every line, and comparing the bytes is quicker than
// folding them again. Only short cells are kept, so the cache stays small.
template <typename Answer>
class RecentCells {
  public:
    template <typename Ask>
    Answer find(std::string_view cell, Ask ask) {
        if (cell.size() > kLongestKept) {
            return ask(cell);
        }
        const Words words = wordsOf(cell);
        Entry& entry = entries_[slot(words, cell.size())];
        if (!entry.used || entry.size != cell.size() || entry.words != words) {
            entry.words = words;
            entry.size = cell.size();
            entry.answer = ask(cell);
            entry.used = true;
        }
        return entry.answer;
    }

  private:
    static constexpr std::size_t kLongestKept = 24;
    static constexpr std::size_t kEntries = 256;

    // A cell of up to 24 bytes as three words: its first, middle and last eight bytes, which
    // overlap for shorter cells; for cells below eight bytes, the bytes and zeros.
    using Words = std::array<uint64_t, 3>;
    static Words wordsOf(std::string_view cell) {
        Words words{};
        const std::size_t n = cell.size();
        if (n < 8) {
            for (std::size_t i = 0; i < n; ++i) {
                words[0] |= uint64_t(static_cast<unsigned char>(cell[i])) << (8 * i);
            }
            return words;
        }
        std::memcpy(&words[0], cell.data(), 8);
        std::memcpy(&words[1], cell.data() + n / 2 - 4, 8);
        std::memcpy(&words[2], cell.data() + n - 8, 8);
        return words;
    }
    static std::size_t slot(const Words& w, std::size_t size) {
        const uint64_t mixed = (w[0] * 0x9E3779B97F4A7C15ULL) ^ (w[2] + size);
        return std::size_t((mixed * 0x9E3779B97F4A7C15ULL) >> 56) % kEntries;
    }

    struct Entry {
        Words words{};
        std::size_t size = 0;
        Answer answer{};
        bool used = false;
    };
    std::array<Entry, kEntries> entries_{};
};

}  // namespace abitur::batch
