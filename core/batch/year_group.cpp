#include "year_group.h"

#include <algorithm>

#include "text_join.h"

namespace abitur::batch {

bool Header::isChoiceColumn(std::size_t column) const {
    return column == bllColumn ||
           std::find(slotColumns.begin(), slotColumns.end(), column) != slotColumns.end();
}

std::size_t verdictBits(const CheckResult& result) {
    std::size_t bits = 0;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        bits |= (result.*kRuleVerdicts[rule] ? std::size_t(1) : 0) << rule;
    }
    return bits;
}

std::string_view slotName(std::size_t slot) {
    static constexpr std::array<std::string_view, kExamSlots> kNames{"P1", "P2", "P3", "P4", "P5"};
    return kNames.at(slot);
}

// The window's hint buttons take their captions from the hint texts when the BLL is assigned
// (view::displayState), and keep them unseen otherwise.
void appendHintList(std::string& out, const CheckResult& result) {
    const std::size_t start = out.size();
    for (std::string_view hint : result.hintTexts) {
        if (result.hintsRecomputed && !hint.empty()) {
            out += out.size() > start ? ", " : "";
            out += hint;
        }
    }
}

void Tally::count(const Pupil& pupil) {
    ++pupils;
    ++(!pupil.error.empty() ? errors : allRulesMet(pupil.result) ? allMet : open);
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

std::string skippedSentence(const Header& header) {
    const std::vector<std::size_t>& lines = header.skippedLines;
    if (lines.empty()) {
        return {};
    }
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        list += i == 0 ? "" : i + 1 == lines.size() ? " und " : ", ";
        list += number(lines[i]);
    }
    const bool one = lines.size() == 1;
    return concat({one ? "Die Zeile " : "Die Zeilen ", list, " vor der Kopfzeile (Zeile ",
                   number(header.line), one ? ") wurde übergangen." : ") wurden übergangen."});
}

}  // namespace abitur::batch
