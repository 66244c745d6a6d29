#include "verdict_announcement.h"

#include <array>

#include "exam_names.h"
#include "rule_names.h"

namespace abitur::view {

namespace {

// "Heading: A; B. " for the rules whose verdict turned to the given one; empty for none. The
// names are joined with semicolons, since the last rule's name holds commas.
std::string changedRules(std::string_view heading, const CheckResult& before,
                         const CheckResult& after, bool nowMet) {
    std::string listed;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        const bool was = before.*kRuleVerdicts[rule];
        const bool is = after.*kRuleVerdicts[rule];
        if (was != is && is == nowMet) {
            listed += listed.empty() ? "" : "; ";
            listed += ruleName(rule);
        }
    }
    return listed.empty() ? listed : std::string(heading) + ": " + listed + ". ";
}

}  // namespace

std::string verdictAnnouncement(const CheckResult& before, const CheckResult& after) {
    const std::string changes = changedRules("Erfüllt", before, after, true) +
                                changedRules("Nicht mehr erfüllt", before, after, false);
    if (changes.empty()) {
        return changes;
    }
    int met = 0;
    for (bool CheckResult::*verdict : kRuleVerdicts) {
        met += after.*verdict ? 1 : 0;
    }
    return changes + std::to_string(met) + " von " + std::to_string(kRuleCount) +
           " Regeln erfüllt.";
}

}  // namespace abitur::view
