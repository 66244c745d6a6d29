// What the reader made of the choices it has read, by the text of their cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "choice_line.h"

namespace abitur::batch {

// The outcomes of the choices read so far, by the bytes of their cells: a year group's lines
// repeat their choices (a whole state's file holds a few thousand different ones), and finding a
// line's cells here is much quicker than looking up their names and clicking them into the model
// again. The cells are kept whole, so an outcome found is only ever that of the same cells. Up to
// kKept choices of up to kLongestKey bytes are kept; once that many are, the cache starts anew.
class ChoiceCache {
  public:
    // The outcome of the cells, from the cache or made by outcomeOf. The reference is valid until
    // the next call.
    const ChoiceOutcome& find(const ChoiceCells& cells);

  private:
    bool makeKey(const ChoiceCells& cells);
    uint64_t hashOf(std::string_view key) const;

    static constexpr std::size_t kKept = 4096;
    static constexpr std::size_t kPlaces = 2 * kKept;  // a power of two, at most half filled
    static constexpr std::size_t kLongestKey = 256;
    static constexpr uint32_t kEmpty = UINT32_MAX;

    struct Entry {
        std::string key;  // each cell's length in a byte, then its bytes
        ChoiceOutcome outcome;
    };
    std::vector<uint32_t> places_;  // indexes of entries_, by hash; kEmpty where none
    std::vector<Entry> entries_;
    std::array<char, kLongestKey + 8> key_{};  // the key of the cells asked about
    std::size_t keySize_ = 0;
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
