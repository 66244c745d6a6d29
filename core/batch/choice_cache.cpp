#include "choice_cache.h"

#include "byte_scan.h"

namespace abitur::batch {

namespace {

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

// The key's bytes mixed eight at a time; the last eight are read as the last word, so that no
// byte after the key is read.
uint64_t hashOf(std::string_view key, bool joined) {
    uint64_t hash = key.size() * 2 + (joined ? 1 : 0);
    if (key.size() >= 8) {
        for (std::size_t i = 0; i + 8 < key.size(); i += 8) {
            hash = (hash ^ scan::wordAt(key.data() + i)) * kMix;
        }
        hash = (hash ^ scan::wordAt(key.data() + key.size() - 8)) * kMix;
    } else {
        uint64_t word = 0;
        for (char c : key) {
            word = word << 8 | static_cast<unsigned char>(c);
        }
        hash = (hash ^ word) * kMix;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

const ChoiceOutcome& ChoiceCache::find(const ChoiceCells& cells, std::string_view joined) {
    const bool isJoined = !joined.empty();
    const std::string_view key = isJoined ? joined : cellsKey(cells);
    if (key.empty() || key.size() > kLongestKey) {
        uncached_ = outcomeOf(cells);
        return uncached_;
    }
    if (places_.empty() || entries_.size() == kKept) {
        places_.assign(kPlaces, kEmpty);
        entries_.clear();
    }
    const uint64_t hash = hashOf(key, isJoined);
    std::size_t at = hash & (kPlaces - 1);
    for (; places_[at] != kEmpty; at = (at + 1) & (kPlaces - 1)) {
        const Entry& entry = entries_[places_[at]];
        if (entry.hash == hash && entry.joined == isJoined && entry.key == key) {
            return entry.outcome;
        }
    }
    places_[at] = uint32_t(entries_.size());
    return entries_.emplace_back(Entry{std::string(key), isJoined, hash, outcomeOf(cells)}).outcome;
}

// The cells one after the other, each after a byte of its length, so that no two different rows
// of cells give the same key. Empty when the key would be longer than kLongestKey.
std::string_view ChoiceCache::cellsKey(const ChoiceCells& cells) {
    key_.clear();
    for (std::string_view cell : {cells.slots[0], cells.slots[1], cells.slots[2], cells.slots[3],
                                  cells.slots[4], cells.bll}) {
        key_ += static_cast<char>(cell.size());  // a cell too long for it makes the key too long
        key_ += cell;
    }
    return key_.size() <= kLongestKey ? std::string_view(key_) : std::string_view();
}

}  // namespace abitur::batch
