// A year group's table as the reader hands it on: its header, then one pupil per line, each
// either checked by the model or with the line's error; and the counts of a report's summary.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rule_evaluation.h"

namespace abitur::batch {

inline constexpr std::size_t kExamSlots = 5;  // P1 to P5
inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

struct Header {
    char separator = ';';
    std::size_t line = 0;                               // its line in the file, from 1
    std::vector<std::string> names;                     // the header's cells as read, in order
    std::array<std::size_t, kExamSlots> slotColumns{};  // the columns of P1 to P5
    std::size_t bllColumn = kNoColumn;
    // The lines before it that were not empty, passed over as titles or group headings.
    std::vector<std::size_t> skippedLines;

    // Whether the column holds a choice (P1 to P5, BLL) rather than the pupil's identification.
    bool isChoiceColumn(std::size_t column) const;
};

struct Pupil {
    std::size_t line = 0;                     // where the pupil's line starts in the file, from 1
    std::span<const std::string_view> cells;  // one per column of the header, as read
    // The line's cells as read, with the separator between each two: they are parts of it.
    std::string_view text;
    // Whether the line holds a quote: without one, no cell holds a separator, a quote or a line
    // break, and the text is the line as it stands.
    bool quotes = false;
    std::string_view error;     // the line's error, "Zeile 4, Spalte P3: …"; empty when checked
    std::string_view problems;  // the error after its line number: "Spalte P3: …"
    CheckResult result;         // the model's evaluation, when it was checked
};

// Receives what the reader reads. The header comes first, and once.
class YearGroupSink {
  public:
    virtual void header(const Header& header) = 0;
    virtual void pupil(const Pupil& pupil) = 0;

  protected:
    ~YearGroupSink() = default;
};

// The slot's name in the table and the window: "P1" to "P5".
std::string_view slotName(std::size_t slot);

// The cell without the blanks around it. Inline: every line's cells are trimmed.
inline std::string_view trimmed(std::string_view cell) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && blank(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

// Whether a cell holds nothing but blanks.
inline bool isBlankCell(std::string_view cell) {
    return trimmed(cell).empty();
}

// The seven verdicts as bits: bit r is set when rule r (from 0) is met.
std::size_t verdictBits(const CheckResult& result);

inline bool allRulesMet(const CheckResult& result) {
    return verdictBits(result) == (std::size_t(1) << kRuleCount) - 1;
}

// Appends the replacement hints that the window shows for the result, in the order of its hint
// buttons (the captions that are not blank), joined by ", "; nothing when no BLL is assigned.
void appendHintList(std::string& out, const CheckResult& result);

// The counts of a report's summary.
struct Tally {
    std::size_t pupils = 0;
    std::size_t allMet = 0;
    std::size_t open = 0;    // checked, with at least one rule not met
    std::size_t errors = 0;  // lines with an error

    void count(const Pupil& pupil);
};

// "30 Schülerinnen und Schüler: 14 erfüllen alle Regeln, 9 mit offenen Regeln, 7 Zeilen mit
// Fehlern."
std::string summarySentence(const Tally& tally);

// "Die Zeilen 1 und 2 vor der Kopfzeile (Zeile 3) wurden übergangen."; empty when no line before
// the header was passed over.
std::string skippedSentence(const Header& header);

}  // namespace abitur::batch
