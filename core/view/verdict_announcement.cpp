#include "verdict_announcement.h"

#include <array>

namespace abitur::view {

namespace {

// The seven rules, in the order of the verdict pictures IMG1/IMG2 ... IMG13/IMG14.
constexpr std::array<std::string_view, kRuleCount> kRuleNames{
    "Beide Prüfungen auf erhöhtem Niveau gewählt",
    "Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt",
    "Mündliche Prüfung gewählt",
    "Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt",
    "Mathematisch-naturwissenschaftliches Aufgabenfeld abgedeckt",
    "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt",
    "Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik",
};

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
            listed += kRuleNames[rule];
        }
    }
    return listed.empty() ? listed : std::string(heading) + ": " + listed + ". ";
}

}  // namespace

std::string_view ruleName(std::size_t rule) {
    return kRuleNames.at(rule);
}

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
