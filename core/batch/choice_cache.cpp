#include "choice_cache.h"

namespace abitur::batch {

const ChoiceOutcome& ChoiceCache::find(const ChoiceCells& cells) {
    if (!makeKey(cells)) {
        uncached_ = outcomeOf(cells);
        return uncached_;
    }
    if (places_.empty() || entries_.size() == kKept) {
        places_.assign(kPlaces, kEmpty);
        entries_.clear();
    }
    std::size_t at = std::hash<std::string_view>{}(key_) & (kPlaces - 1);
    for (; places_[at] != kEmpty; at = (at + 1) & (kPlaces - 1)) {
        if (entries_[places_[at]].key == key_) {
            return entries_[places_[at]].outcome;
        }
    }
    places_[at] = uint32_t(entries_.size());
    return entries_.emplace_back(Entry{key_, outcomeOf(cells)}).outcome;
}

// The cells one after the other, each after a byte of its length, so that no two different rows
// of cells give the same key. False when the key would be longer than kLongestKey.
bool ChoiceCache::makeKey(const ChoiceCells& cells) {
    key_.clear();
    const auto add = [this](std::string_view cell) {
        if (key_.size() + 1 + cell.size() > kLongestKey) {
            return false;
        }
        key_ += static_cast<char>(cell.size());
        key_ += cell;
        return true;
    };
    for (std::string_view cell : cells.slots) {
        if (!add(cell)) {
            return false;
        }
    }
    return add(cells.bll);
}

}  // namespace abitur::batch
