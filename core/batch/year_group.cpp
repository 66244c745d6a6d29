#include "year_group.h"

#include <algorithm>

#include "display_state.h"
#include "text_join.h"

namespace abitur::batch {

bool Header::isChoiceColumn(std::size_t column) const {
    return column == bllColumn ||
           std::find(slotColumns.begin(), slotColumns.end(), column) != slotColumns.end();
}

bool allRulesMet(const CheckResult& result) {
    return std::all_of(kRuleVerdicts.begin(), kRuleVerdicts.end(),
                       [&](bool CheckResult::*verdict) { return result.*verdict; });
}

std::vector<std::string_view> shownHints(const CheckResult& result) {
    std::vector<std::string_view> hints;
    if (!result.hintsRecomputed) {
        return hints;
    }
    for (const view::HintFace& hint : view::displayState(result).hints) {
        if (!hint.caption.empty()) {
            hints.push_back(hint.caption);
        }
    }
    return hints;
}

void Tally::count(const Pupil& pupil) {
    ++pupils;
    if (!pupil.error.empty()) {
        ++errors;
    } else if (allRulesMet(pupil.result)) {
        ++allMet;
    } else {
        ++open;
    }
}

namespace {

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return concat({number(n), " ", n == 1 ? one : many});
}

}  // namespace

std::string summarySentence(const Tally& tally) {
    if (tally.pupils == 0) {
        return "Die Datei enthält keine Schülerinnen und Schüler.";
    }
    return concat({counted(tally.pupils, "Schülerin oder Schüler", "Schülerinnen und Schüler"),
                   ": ", counted(tally.allMet, "erfüllt alle Regeln", "erfüllen alle Regeln"), ", ",
                   counted(tally.open, "mit offenen Regeln", "mit offenen Regeln"), ", ",
                   counted(tally.errors, "Zeile mit Fehlern", "Zeilen mit Fehlern"), "."});
}

}  // namespace abitur::batch
