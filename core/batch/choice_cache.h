// What the reader made of the choices it has read, by the text of their cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "choice_check.h"

namespace abitur::batch {

// The outcomes of the choices read so far, by the bytes of their cells: a year group's lines
// repeat their choices (a whole state's file holds a few thousand different ones), and finding a
// line's cells here is much quicker than looking up their names and clicking them into the model
// again. The cells are kept whole, so an outcome found is only ever that of the same cells. Up to
// kKept choices of up to kLongestKey bytes are kept; once that many are, the cache starts anew.
class ChoiceCache {
  public:
    // The outcome of the cells, from the cache or made by outcomeOf. The reference is valid until
    // the next call. `joined`, when not empty, is the cells as they stand in their line, one
    // after the other with a separator between each two, from a line without quoted cells (so
    // that no cell holds a separator, and the text tells its cells): it is then the key as it
    // stands, and nothing is copied.
    const ChoiceOutcome& find(const ChoiceCells& cells, std::string_view joined);

  private:
    static constexpr std::size_t kKept = 4096;
    static constexpr std::size_t kPlaces = 2 * kKept;  // a power of two, at most half filled
    static constexpr std::size_t kLongestKey = 256;
    static constexpr uint32_t kEmpty = UINT32_MAX;

    std::string_view cellsKey(const ChoiceCells& cells);

    struct Entry {
        std::string key;
        bool joined;  // the key is the cells as they stand, else each after a byte of its length
        uint64_t hash;
        ChoiceOutcome outcome;
    };
    std::vector<uint32_t> places_;  // indexes of entries_, by hash; kEmpty where none
    std::vector<Entry> entries_;
    std::string key_;  // the key of cells that are not joined
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
