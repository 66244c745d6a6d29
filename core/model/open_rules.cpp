/*
 * Words the unmet rules of a finished evaluation: the verdicts decide which rules are named, and
 * the emphasis of the choice cells tells which slots are filled.
 */
#include "open_rules.h"

#include <algorithm>
#include <array>

#include "rule_names.h"

namespace abitur {

namespace {

bool filled(const CheckResult& result, int32_t slot) {
    const auto& row = result.choiceEmphasis[std::size_t(slot)];
    return std::find(row.begin(), row.end(), true) != row.end();
}

// The phrase of an open rule: a slot rule (kSlotKinds) with one of its two slots filled names the
// other.
void appendPhrase(std::string& out, const CheckResult& result, std::size_t rule) {
    // The rule number also indexes kSlotKinds, so both must keep the same order. For the pair P1
    // and P2 with only P1 filled, P2 is named; with both empty, the general phrase follows.
    if (rule < kSlotKinds.size() && kSlotKinds[rule].count == 2) {
        const std::size_t first = kSlotKinds[rule].first;
        for (std::size_t slot : {first, first + 1}) {
            if (filled(result, int32_t(slot))) {
                out += slotsMissing(slotName(slot == first ? first + 1 : first), 1);
                return;
            }
        }
    }
    out += openRulePhrase(rule);
}

}  // namespace

void appendOpenRules(std::string& out, const CheckResult& result) {
    bool anyExam = false;
    // The BLL does not count here: a choice with nothing but its field ends in this phrase too.
    for (int32_t slot = P1; slot <= P5; ++slot) {
        anyExam = anyExam || filled(result, slot);
    }
    if (!anyExam) {
        out += "keine Prüfungsfächer eingetragen";
        return;
    }
    // The caller's text may already stand in out, so the separator depends on growth since here,
    // not on emptiness.
    const std::size_t start = out.size();
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        if (!(result.*kRuleVerdicts[rule])) {
            out += out.size() > start ? "; " : "";
            appendPhrase(out, result, rule);
        }
    }
}

}  // namespace abitur
