/*
 * Writes one line of text per pupil and a summary at the end. header() has to come first, as it
 * sorts out which columns pupil() prints before the verdict and which after it. Each pupil also
 * goes into two counts, which end() turns into the summary and the table of exams.
 */
#include "text_report.h"

#include <array>
#include <charconv>

#include "cell_text.h"
#include "messages.h"
#include "open_rules.h"
#include "report_columns.h"

namespace abitur::batch {

namespace {

constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kBoldRed = "\x1b[1;31m";
constexpr std::string_view kReset = "\x1b[0m";

}  // namespace

void TextReport::header(const Header& header) {
    skipped_ = message::skippedLines(header);
    header_ = header;
    // Described from the member, not the parameter: carried_ keeps columns whose heads refer to
    // the header's names, and these are read again for each pupil.
    const RowDescription row(header_);
    identifying_.clear();
    carried_.clear();
    for (const ReportColumn& column : row.columns()) {
        if (column.role == ColumnRole::identifying) {
            identifying_.push_back(column.index);
        } else if (column.role == ColumnRole::carried) {
            carried_.push_back(column);
        }
    }
}

void TextReport::pupil(const Pupil& pupil) {
    using namespace std::string_view_literals;
    tally_.count(pupil);
    counts_.count(pupil);
    text_ += "Zeile "sv;
    appendNumber(text_, pupil.line);
    std::string_view separator = " · "sv;
    for (std::size_t column : identifying_) {
        const std::string_view cell = trimmed(pupil.cells[column]);
        if (!cell.empty()) {
            text_ += separator;
            appendShown(text_, cell);
            separator = ", "sv;
        }
    }
    text_ += ": "sv;
    verdicts(pupil);
    carried(pupil);
    text_ += '\n';
    flushIfFull();
}

void TextReport::end() {
    text_ += '\n';
    text_ += message::summary(tally_);
    text_ += '\n';
    if (!skipped_.empty()) {
        text_ += skipped_;
        text_ += '\n';
    }
    // Without pupils the table would hold nothing but its totals row.
    if (tally_.pupils > 0) {
        text_ += '\n';
        appendCountsText(text_, counts_);
    }
}

void TextReport::verdicts(const Pupil& pupil) {
    const CheckResult& result = pupil.result;
    // The result counts only on a line without an error; the error is tested first here and in
    // both choices below.
    const bool met = pupil.error.empty() && allRulesMet(result);
    coloured(!pupil.error.empty() ? kBoldRed
             : met                ? kGreen
                                  : kRed,
             !pupil.error.empty() ? message::kError
             : met                ? message::kAllMet
                                  : message::kOpen);
    if (!pupil.error.empty()) {
        text_ += ' ';
        appendShown(text_, pupil.problems);
        return;
    }
    if (!met) {
        text_ += ' ';
        appendOpenRules(text_, result);
    }
    if (result.hintsRecomputed) {
        // Collected apart, because whether anything can be replaced decides the words that go
        // before it.
        std::string hints;
        appendReplaceable(hints, result, pupil.choice);
        text_ += hints.empty() ? "; die BLL kann keine Prüfung ersetzen" : "; BLL kann ersetzen: ";
        text_ += hints;
    }
}

// The carried cells that are not blank, after " · ", each after its column's name.
void TextReport::carried(const Pupil& pupil) {
    using namespace std::string_view_literals;
    std::string_view separator = " · "sv;
    for (const ReportColumn& column : carried_) {
        const std::string_view cell = trimmed(pupil.cells[column.index]);
        if (cell.empty()) {
            continue;
        }
        text_ += separator;
        separator = "; "sv;
        // A column with a blank name shows its cell alone, without a leading ": ".
        if (const std::string_view head = trimmed(column.head); !head.empty()) {
            appendShown(text_, head);
            text_ += ": "sv;
        }
        appendShown(text_, cell);
    }
}

// The text is added as it is, so pass only the program's own words; text from the file goes
// through appendShown, which would also replace the escape byte of the colour codes.
void TextReport::coloured(std::string_view colour, std::string_view text) {
    text_ += colour_ ? colour : "";
    text_ += text;
    text_ += colour_ ? kReset : "";
}

}  // namespace abitur::batch
