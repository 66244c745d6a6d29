/*
 * Recognises what a table's header cells stand for: an exam slot, the BLL column, a bare slot
 * number, a heading over the slots or an identity column. The cell and the accepted names both
 * pass through columnKey before they are compared, so the name lists may be written in readable
 * form. No state is kept between calls.
 */
#include "column_names.h"

#include <algorithm>
#include <optional>
#include <string>

#include "name_folding.h"

namespace abitur::batch {

namespace {

// A header cell as column names are compared: folded, without a remark in brackets at its end,
// without blanks and dots.
std::string columnKey(std::string_view cell) {
    std::string key = fold(cell);
    // The cut is made at the first bracket, and only when the cell ends with a closing one: "P1
    // (x)" loses its remark, "P1 (x) y" stays whole.
    if (const std::size_t open = key.find('('); open != std::string::npos && key.back() == ')') {
        key.resize(open);
    }
    return nameKey(key);
}

// Whether the key is the pattern with its '#' standing for a digit 1 to 5; that digit's slot.
std::optional<std::size_t> slotOf(std::string_view key, std::string_view pattern) {
    // The pattern must contain a '#'. Equal sizes are checked first, which keeps key[digit] in
    // range; with "P#", the key of "P3" gives '3' - '1' = 2, the index of P3.
    const std::size_t digit = pattern.find('#');
    if (key.size() != pattern.size() || key.substr(0, digit) != pattern.substr(0, digit) ||
        key.substr(digit + 1) != pattern.substr(digit + 1) || key[digit] < '1' ||
        key[digit] > '5') {
        return std::nullopt;
    }
    return std::size_t(key[digit] - '1');
}

}  // namespace

std::size_t choiceColumnNamed(std::string_view cell) {
    const std::string key = columnKey(cell);
    for (std::string_view name : kSlotColumnNames) {
        if (const std::optional<std::size_t> slot = slotOf(key, columnKey(name))) {
            return *slot;
        }
    }
    for (std::string_view name : kBllColumnNames) {
        if (key == columnKey(name)) {
            return kBllColumnName;
        }
    }
    return kNoChoiceColumn;
}

// Since columnKey drops dots and blanks, "3." counts as 3 and gives slot 2; "6" or "13" gives
// kNoChoiceColumn.
std::size_t slotNumbered(std::string_view cell) {
    const std::string key = columnKey(cell);
    return key.size() == 1 && key[0] >= '1' && key[0] <= '5' ? std::size_t(key[0] - '1')
                                                             : kNoChoiceColumn;
}

bool namesSlotGroup(std::string_view cell) {
    const std::string key = columnKey(cell);
    return std::any_of(kSlotGroupNames.begin(), kSlotGroupNames.end(),
                       [&key](std::string_view name) { return key == columnKey(name); });
}

Identity identityNamed(std::string_view cell) {
    const std::string key = columnKey(cell);
    for (const IdentityNames& kind : kIdentityColumnNames) {
        for (std::string_view name : kind.names) {
            // An empty entry in names is skipped, as its empty key would match a blank header
            // cell.
            if (!name.empty() && key == columnKey(name)) {
                return kind.identity;
            }
        }
    }
    return Identity::none;
}

}  // namespace abitur::batch
