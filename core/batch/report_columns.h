// The columns that a report adds after the file's own, written once for the CSV report and the
// page's table: one per rule, headed by its German name, then the hints and the error.
#pragma once

#include <cstddef>
#include <string_view>

#include "rule_evaluation.h"
#include "verdict_announcement.h"

namespace abitur::batch {

inline constexpr std::size_t kRuleColumns = kRuleCount;  // "ja" or "nein", one per rule
inline constexpr std::size_t kReportColumns = kRuleColumns + 2;

inline constexpr std::string_view kHintsColumn = "kann ersetzen";  // the window's hint texts
inline constexpr std::string_view kErrorColumn = "Fehler";         // the line's error

// The rule's German name, as the window's screen reader says it. Precondition: rule < kRuleCount.
inline std::string_view ruleName(std::size_t rule) {
    return view::ruleName(rule);
}

// The heading of added column `column`: the rules' names, then kHintsColumn and kErrorColumn.
// Precondition: column < kReportColumns.
inline std::string_view reportColumnName(std::size_t column) {
    return column < kRuleColumns    ? ruleName(column)
           : column == kRuleColumns ? kHintsColumn
                                    : kErrorColumn;
}

}  // namespace abitur::batch
