/*
 * Names an examination slot by its index, P1 for 0 to P5 for 4; at() throws std::out_of_range for
 * anything beyond.
 */
#include "year_group.h"

#include <algorithm>

namespace abitur::batch {

std::string_view slotName(std::size_t slot) {
    static constexpr std::array<std::string_view, kExamSlots> kNames{"P1", "P2", "P3", "P4", "P5"};
    return kNames.at(slot);
}

bool Header::isChoiceColumn(std::size_t column) const {
    return column == bllColumn ||
           std::find(slotColumns.begin(), slotColumns.end(), column) != slotColumns.end();
}

}  // namespace abitur::batch
