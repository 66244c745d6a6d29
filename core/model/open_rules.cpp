#include "open_rules.h"

#include <algorithm>
#include <array>

#include "exam_names.h"

namespace abitur {

namespace {

// The slots that the slot rules (rules 0 to 2) ask for; P5's rule asks for one.
constexpr std::array<std::array<int32_t, 2>, 3> kRuleSlots{{{P1, P2}, {P3, P4}, {P5, P5}}};

bool filled(const CheckResult& result, int32_t slot) {
    const auto& row = result.choiceEmphasis[std::size_t(slot)];
    return std::find(row.begin(), row.end(), true) != row.end();
}

// The phrase of an open rule: a slot rule with one of its two slots filled names the other.
void appendPhrase(std::string& out, const CheckResult& result, std::size_t rule) {
    if (rule < kRuleSlots.size() && kRuleSlots[rule][0] != kRuleSlots[rule][1]) {
        for (int32_t slot : kRuleSlots[rule]) {
            if (filled(result, slot)) {
                const int32_t empty =
                    slot == kRuleSlots[rule][0] ? kRuleSlots[rule][1] : kRuleSlots[rule][0];
                out += 'P';
                out += char('1' + empty);
                out += " fehlt";
                return;
            }
        }
    }
    out += openRulePhrase(rule);
}

}  // namespace

void appendOpenRules(std::string& out, const CheckResult& result) {
    bool anyExam = false;
    for (int32_t slot = P1; slot <= P5; ++slot) {
        anyExam = anyExam || filled(result, slot);
    }
    if (!anyExam) {
        out += "keine Prüfungsfächer eingetragen";
        return;
    }
    const std::size_t start = out.size();
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        if (!(result.*kRuleVerdicts[rule])) {
            out += out.size() > start ? "; " : "";
            appendPhrase(out, result, rule);
        }
    }
}

}  // namespace abitur
