// The readable report: one line per pupil, in the order of the file, then the summary and the
// exams per subject (subject_counts.h).
//   Zeile 2 · Müller, Anna, 12a: alle Regeln erfüllt; BLL kann ersetzen: Mat, Nat
//   Zeile 3 · Schulz, Ben, 12b: offen: P5 fehlt
//   Zeile 4 · Meier, Clara, 12a: Fehler: Spalte P3: „Englich“ ist kein bekanntes Fach (…).
// The identification is the pupil's cells outside P1 to P5 and BLL that are not blank. Control
// characters of the file are shown as U+FFFD, so that no cell can steer the terminal.
#pragma once

#include <string>
#include <vector>

#include "report_output.h"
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

    bool colour_;
    std::vector<std::size_t> identifying_;  // the columns of the pupil's identification
    std::string skipped_;                   // the lines passed over before the header
    SubjectCounts counts_;
};

}  // namespace abitur::batch
