// A small cache of what the reader made of the choice cells of the lines last read.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "byte_scan.h"
#include "choice_line.h"

namespace abitur::batch {

// What a line's choice cells give, apart from the line itself: the problems of the choice, or,
// when there are none, the model's verdicts on it.
struct ChoiceOutcome {
    std::vector<std::string> problems;
    CheckResult result;  // when problems is empty
};

// The outcomes of the choices last read, by the bytes of their cells: a year group's lines
// repeat a few dozen choices, and comparing their bytes is quicker than looking up the names and
// clicking them into the model again. The cells are kept whole, so a cached outcome is only ever
// that of the same cells. Only choices of up to 256 bytes are kept, in 256 places, so that the
// cache stays small whatever the file holds.
class RecentChoices {
  public:
    // The outcome of the cells, from the cache or from `ask` (called with the cells when they
    // are not in it). The reference is valid until the next call. `joined`, when not empty, is
    // the cells as they stand in the line: one after the other, with the file's separator
    // between them and none inside them (a line without quotes); the key is then that text as
    // it stands, which saves copying the cells.
    template <typename Ask>
    const ChoiceOutcome& find(const ChoiceCells& cells, std::string_view joined, Ask ask) {
        const Form form = joined.empty() ? Form::eachCell : Form::joined;
        const std::string_view key = form == Form::joined ? joined : eachCellKey(cells);
        if (key.empty() || key.size() > kLongestKept) {
            uncached_ = ask(cells);
            return uncached_;
        }
        if (entries_.empty()) {
            entries_.resize(kEntries);  // on first use, so that a reader on the stack stays small
        }
        const uint64_t hash = hashOf(key, form);
        Entry* const ways = entries_.data() + std::size_t(hash >> 58) % kSets * kWays;
        for (std::size_t way = 0; way < kWays; ++way) {
            const Entry& entry = ways[way];
            if (entry.used && entry.hash == hash && entry.form == form && entry.key == key) {
                return entry.outcome;
            }
        }
        // Not there: in the place of the set's oldest (the first place keeps the set's count).
        std::size_t& oldest = ways[0].nextWay;
        Entry& entry = ways[oldest];
        oldest = (oldest + 1) % kWays;
        entry.key = key;
        entry.form = form;
        entry.hash = hash;
        entry.outcome = ask(cells);
        entry.used = true;
        return entry.outcome;
    }

  private:
    static constexpr std::size_t kLongestKept = 256;
    // 64 sets of four places: a key may take any place of its set, so that a few keys whose
    // hashes meet do not push each other out in turn.
    static constexpr std::size_t kSets = 64;
    static constexpr std::size_t kWays = 4;
    static constexpr std::size_t kEntries = kSets * kWays;

    // The two forms of a key, never equal to each other.
    enum class Form : uint64_t { joined = 1, eachCell = 2 };

    // Each cell's length (one byte, as a kept key's cells are shorter than 256 bytes) before
    // its bytes, so that no two different rows of cells give the same key. Empty when the key
    // would be longer than kLongestKept.
    std::string_view eachCellKey(const ChoiceCells& cells) {
        keySize_ = 0;
        for (std::string_view cell : cells.slots) {
            if (!appendCell(cell)) {
                return {};
            }
        }
        return appendCell(cells.bll) ? std::string_view(key_.data(), keySize_) : "";
    }

    bool appendCell(std::string_view cell) {
        if (keySize_ + 1 + cell.size() > kLongestKept) {
            return false;
        }
        key_[keySize_++] = static_cast<char>(cell.size());
        if (!cell.empty()) {  // an empty view may have no bytes to copy from
            std::memcpy(key_.data() + keySize_, cell.data(), cell.size());
            keySize_ += cell.size();
        }
        return true;
    }

    // The key's bytes mixed eight at a time: quicker than the library's hash of a string. The
    // words' products do not wait for each other, only their sum does. The bytes after the last
    // whole word are read as the key's last word, shifted to them (on a little-endian processor;
    // elsewhere the hash is weaker but still the same for the same key).
    static uint64_t hashOf(std::string_view key, Form form) {
        constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        const std::size_t size = key.size();
        uint64_t hash = size ^ (uint64_t(form) << 32);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            hash = std::rotl(hash + scan::wordAt(key, i) * kMix, 23);
        }
        if (i < size) {
            uint64_t rest = 0;
            if (size >= 8) {
                rest = scan::wordAt(key, size - 8) >> (8 * (8 - (size - i)));
            } else {
                for (; i < size; ++i) {
                    rest = rest << 8 | static_cast<unsigned char>(key[i]);
                }
            }
            hash = std::rotl(hash + rest * kMix, 23);
        }
        return hash * kMix;
    }

    struct Entry {
        std::string key;
        Form form = Form::joined;
        uint64_t hash = 0;
        ChoiceOutcome outcome;
        bool used = false;
        std::size_t nextWay = 0;  // in a set's first place: the set's place filled longest ago
    };
    std::vector<Entry> entries_;
    std::array<char, kLongestKept> key_{};
    std::size_t keySize_ = 0;
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
