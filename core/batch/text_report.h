// The readable report: one line per pupil, in the order of the file, then the summary and the
// exams per subject (subject_counts.h).
//   Zeile 2 · Müller, Anna, 12a: alle Regeln erfüllt; BLL kann ersetzen: Mat, Nat
//   Zeile 3 · Schulz, Ben, 12b: offen: P5 fehlt
//   Zeile 4 · Meier, Clara, 12a: Fehler: Spalte P3: „Englich“ ist kein bekanntes Fach (…).
//   Zeile 5 · Koch, Leon, 11c: offen: P5 fehlt · Bemerkung: krank
// The identification is the pupil's identifying cells (row_description.h) that are not blank;
// the carried ones follow the result, each after its column's name. Cells are shown as
// appendShown shows them, so that no cell can steer the terminal or break a line.
#pragma once

#include <string>
#include <vector>

#include "report_output.h"
#include "row_description.h"
#include "subject_counts.h"

namespace abitur::batch {

class TextReport : public Report {
  public:
    // colour: the verdicts in green and red (ANSI escapes), for a terminal.
    TextReport(ByteSink& sink, bool colour) : Report(sink), colour_(colour) {}

    void header(const Header& header) override;
    void pupil(const Pupil& pupil) override;

    // The whole file was read: the summary (after an empty line), with the lines passed over
    // before the header; then, after another, the exams per subject.
    void end() override;

  private:
    void verdicts(const Pupil& pupil);
    void coloured(std::string_view colour, std::string_view text);

    void carried(const Pupil& pupil);

    bool colour_;
    Header header_;
    // The row's identifying columns (by their place in the file) and its carried ones, taken
    // from its description once per file.
    std::vector<std::size_t> identifying_;
    std::vector<ReportColumn> carried_;
    std::string skipped_;  // the lines passed over before the header
    SubjectCounts counts_;
};

}  // namespace abitur::batch
