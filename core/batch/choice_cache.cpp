#include "choice_cache.h"

#include <cstring>

namespace abitur::batch {

namespace {

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

// The cells of a choice one after the other: P1 to P5, then the BLL.
template <typename Each>
void forEachCell(const ChoiceCells& cells, Each each) {
    for (std::string_view cell : cells.slots) {
        each(cell);
    }
    each(cells.bll);
}

}  // namespace

const ChoiceOutcome& ChoiceCache::find(const ChoiceCells& cells) {
    if (!makeKey(cells)) {
        uncached_ = outcomeOf(cells);
        return uncached_;
    }
    if (places_.empty() || entries_.size() == kKept) {
        places_.assign(kPlaces, kEmpty);
        entries_.clear();
    }
    const std::string_view key(key_.data(), keySize_);
    std::size_t at = hashOf(key) & (kPlaces - 1);
    for (; places_[at] != kEmpty; at = (at + 1) & (kPlaces - 1)) {
        if (entries_[places_[at]].key == key) {
            return entries_[places_[at]].outcome;
        }
    }
    places_[at] = uint32_t(entries_.size());
    return entries_.emplace_back(Entry{std::string(key), outcomeOf(cells)}).outcome;
}

// The cells one after the other, each after a byte of its length, so that no two different rows
// of cells give the same key; zeros after it up to a whole word. False when the key would be
// longer than kLongestKey.
bool ChoiceCache::makeKey(const ChoiceCells& cells) {
    keySize_ = 0;
    bool fits = true;
    forEachCell(cells, [&](std::string_view cell) {
        fits = fits && keySize_ + 1 + cell.size() <= kLongestKey;
        if (fits) {
            key_[keySize_] = static_cast<char>(cell.size());
            if (!cell.empty()) {  // an empty cell may have no bytes to copy from
                std::memcpy(key_.data() + keySize_ + 1, cell.data(), cell.size());
            }
            keySize_ += 1 + cell.size();
        }
    });
    std::memset(key_.data() + keySize_, 0, 8);
    return fits;
}

// The key's bytes mixed a word at a time (the zeros after it fill its last word).
uint64_t ChoiceCache::hashOf(std::string_view key) const {
    uint64_t hash = key.size();
    for (std::size_t i = 0; i < key.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, key.data() + i, 8);
        hash = (hash ^ word) * kMix;
    }
    return hash ^ (hash >> 29);
}

}  // namespace abitur::batch
