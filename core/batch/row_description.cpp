#include "row_description.h"

#include <algorithm>

#include "exam_names.h"
#include "rule_evaluation.h"
#include "rule_names.h"

namespace abitur::batch {

namespace {

// The identity of each of the file's columns: those named as a name, a group or a number; in a
// file naming no name and no group, the first other column that holds no choice.
std::vector<Identity> identities(const Header& header) {
    std::vector<Identity> found(header.names.size(), Identity::none);
    for (std::size_t c = 0; c < found.size(); ++c) {
        found[c] = header.isChoiceColumn(c) ? Identity::none : identityNamed(header.names[c]);
    }
    const bool named = std::any_of(found.begin(), found.end(), [](Identity i) {
        return i == Identity::name || i == Identity::group;
    });
    for (std::size_t c = 0; c < found.size() && !named; ++c) {
        if (!header.isChoiceColumn(c) && found[c] == Identity::none) {
            found[c] = Identity::other;
            break;
        }
    }
    return found;
}

// The slot a choice column holds: 0 to 4, or kExamSlots for the BLL.
std::size_t slotOf(const Header& header, std::size_t column) {
    const auto at = std::find(header.slotColumns.begin(), header.slotColumns.end(), column);
    return at != header.slotColumns.end() ? std::size_t(at - header.slotColumns.begin())
                                          : kExamSlots;
}

}  // namespace

RowDescription::RowDescription(const Header& header) {
    const std::vector<Identity> identity = identities(header);
    for (std::size_t c = 0; c < header.names.size(); ++c) {
        const bool choice = header.isChoiceColumn(c);
        const ColumnRole role = choice                          ? ColumnRole::choice
                                : identity[c] != Identity::none ? ColumnRole::identifying
                                                                : ColumnRole::carried;
        columns_.push_back({role, header.names[c], c, choice ? slotOf(header, c) : 0, identity[c]});
    }
    fileColumns_ = columns_.size();
    columns_.push_back({ColumnRole::result, "Ergebnis"});
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        columns_.push_back({ColumnRole::verdict, ruleName(rule), rule});
    }
    columns_.push_back({ColumnRole::hint, "kann ersetzen"});
    columns_.push_back({ColumnRole::error, "Fehler"});
}

std::string_view roleName(ColumnRole role) {
    static constexpr std::string_view kNames[] = {"identifying", "choice", "carried", "result",
                                                  "verdict",     "hint",   "error"};
    return kNames[std::size_t(role)];
}

std::string_view identityName(Identity identity) {
    static constexpr std::string_view kNames[] = {"none", "name", "group", "number", "other"};
    return kNames[std::size_t(identity)];
}

}  // namespace abitur::batch
