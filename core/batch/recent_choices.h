// A small cache of what the reader made of the choice cells of the lines last read.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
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
// that of the same cells. Only choices of up to 256 bytes are kept, in 256 places, so that the
// cache stays small whatever the file holds.
class RecentChoices {
  public:
    // The outcome of the cells, from the cache or from `ask` (called with the cells when they
    // are not in it). The reference is valid until the next call.
    template <typename Ask>
    const ChoiceOutcome& find(const ChoiceCells& cells, Ask ask) {
        key_.clear();
        for (std::string_view cell : cells.slots) {
            appendCell(cell);
        }
        appendCell(cells.bll);
        if (key_.size() > kLongestKept) {
            uncached_ = ask(cells);
            return uncached_;
        }
        if (entries_.empty()) {
            entries_.resize(kEntries);  // on first use, so that a reader on the stack stays small
        }
        Entry& entry = entries_[std::hash<std::string_view>{}(key_) % kEntries];
        if (!entry.used || entry.key != key_) {
            entry.key = key_;
            entry.outcome = ask(cells);
            entry.used = true;
        }
        return entry.outcome;
    }

  private:
    static constexpr std::size_t kLongestKept = 256;
    static constexpr std::size_t kEntries = 256;

    // Each cell's length before its bytes, so that no two different rows of cells give the
    // same key.
    void appendCell(std::string_view cell) {
        const std::size_t size = cell.size();
        const std::array<char, 4> length{char(size & 0xFF), char((size >> 8) & 0xFF),
                                         char((size >> 16) & 0xFF), char((size >> 24) & 0xFF)};
        key_.append(length.data(), length.size());
        key_.append(cell);
    }

    struct Entry {
        std::string key;
        ChoiceOutcome outcome;
        bool used = false;
    };
    std::vector<Entry> entries_;
    std::string key_;
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
