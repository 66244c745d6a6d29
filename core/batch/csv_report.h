// The report as a table for a spreadsheet, its columns those of the row's description
// (row_description.h): the input's columns as read, in their order, then "Ergebnis" (the result
// in words, message::appendResult), one column per rule headed by its German name, holding "ja"
// or "nein" (empty on a line with an error), then "kann ersetzen" (the window's hint texts,
// joined by ", ") and "Fehler" (the line's error). UTF-8 with byte order mark, the
// input's separator, CRLF, quoted as RFC 4180. A cell that a spreadsheet would run as a formula is
// written with an apostrophe before it, so that the spreadsheet shows it as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "report_output.h"
#include "row_description.h"

namespace abitur::batch {

class CsvReport : public Report {
  public:
    explicit CsvReport(ByteSink& sink) : Report(sink) {}

    void header(const Header& header) override;
    void pupil(const Pupil& pupil) override;

  private:
    void cell(std::string_view text, bool first = false);
    void addedCell(const ReportColumn& column, const Pupil& pupil);
    const std::string& resultCell(const Pupil& pupil);

    char separator_ = ';';
    Header header_;
    RowDescription row_;
    std::string words_;  // a cell's words, kept from line to line
    // The verdicts' cells, each after a separator, by verdictBits.
    std::array<std::string, std::size_t(1) << kRuleCount> verdictCells_;
    // The result's cells of lines without an error, each after a separator, by verdictBits and
    // the slots filled (which its words name): each written when first met.
    std::array<std::string, (std::size_t(1) << kRuleCount) << kExamSlots> resultCells_;
};

// Appends one cell as the report writes it: with the apostrophe when formula-like, quoted when it
// holds the separator, a quote, CR or LF.
void appendCsvCell(std::string& out, std::string_view text, char separator);

// Whether a spreadsheet might run the cell as a formula: it starts with =, +, - or @, or with a
// tab or CR and is not blank.
bool isFormulaLike(std::string_view text);

}  // namespace abitur::batch
