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
// that of the same cells. Only choices of up to 256 bytes (with a byte per cell) are kept, in 256
// places, so that the cache stays small whatever the file holds.
class RecentChoices {
  public:
    // The outcome of the cells, from the cache or from `ask` (called with the cells when they
    // are not in it). The reference is valid until the next call. `joined`, when not empty, is
    // the cells as they stand in the line: one after the other, with the file's separator
    // between them and none inside them (a line without quotes); the key is then that text,
    // which saves copying the cells one by one.
    template <typename Ask>
    const ChoiceOutcome& find(const ChoiceCells& cells, std::string_view joined, Ask ask) {
        if (!makeKey(cells, joined)) {
            uncached_ = ask(cells);
            return uncached_;
        }
        if (entries_.empty()) {
            entries_.resize(kEntries);  // on first use, so that a reader on the stack stays small
        }
        const std::string_view key(key_.data(), keySize_);
        const uint64_t hash = hashOfKey();
        Entry* const ways = entries_.data() + std::size_t(hash >> 58) % kSets * kWays;
        for (std::size_t way = 0; way < kWays; ++way) {
            if (ways[way].used && ways[way].hash == hash && ways[way].key == key) {
                return ways[way].outcome;
            }
        }
        // Not there: in the place of the set's oldest (the first place keeps the set's count).
        std::size_t& oldest = ways[0].nextWay;
        Entry& entry = ways[oldest];
        oldest = (oldest + 1) % kWays;
        entry.key = key;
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
    // The first byte of a key: which of the two forms follows.
    static constexpr char kJoined = 0;
    static constexpr char kEachCell = 1;

    // The key of the cells: the joined cells, or each cell's length (one byte, as a kept key's
    // cells are shorter than 256 bytes) before its bytes, so that no two different rows of
    // cells give the same key. False when the key would be longer than kLongestKept.
    bool makeKey(const ChoiceCells& cells, std::string_view joined) {
        keySize_ = 1;
        if (!joined.empty()) {
            key_[0] = kJoined;
            return append(joined);
        }
        key_[0] = kEachCell;
        for (std::string_view cell : cells.slots) {
            if (!appendCell(cell)) {
                return false;
            }
        }
        return appendCell(cells.bll);
    }

    bool appendCell(std::string_view cell) {
        if (keySize_ + 1 + cell.size() > kLongestKept) {
            return false;
        }
        key_[keySize_++] = static_cast<char>(cell.size());
        return append(cell);
    }

    bool append(std::string_view bytes) {
        if (keySize_ + bytes.size() > kLongestKept) {
            return false;
        }
        if (!bytes.empty()) {  // an empty view may have no bytes to copy from
            std::memcpy(key_.data() + keySize_, bytes.data(), bytes.size());
            keySize_ += bytes.size();
        }
        return true;
    }

    // The key's bytes mixed eight at a time: quicker than the library's hash of a string. The
    // words' products do not wait for each other, only their sum does. The key's last word is
    // filled up with the zeros after it.
    uint64_t hashOfKey() {
        constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        std::memset(key_.data() + keySize_, 0, 8);
        uint64_t hash = keySize_;
        for (std::size_t i = 0; i < keySize_; i += 8) {
            uint64_t word;
            std::memcpy(&word, key_.data() + i, 8);
            hash = std::rotl(hash + word * kMix, 23);
        }
        return hash * kMix;
    }

    struct Entry {
        std::string key;
        uint64_t hash = 0;
        ChoiceOutcome outcome;
        bool used = false;
        std::size_t nextWay = 0;  // in a set's first place: the set's place filled longest ago
    };
    std::vector<Entry> entries_;
    std::array<char, kLongestKept + 8> key_{};  // with room for the zeros after the key
    std::size_t keySize_ = 0;
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
