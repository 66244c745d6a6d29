// The exams per subject and slot of a year group, for planning examiners, rooms and the central
// exam papers: each line read without an error counts its subjects, each under its subject of the
// table of subjects whichever of its names the cell gave ("Ma", "Mathe" and "Mathematik" all under
// Mathematik), and its BLL under its field; lines with an error are left out, and counted. The
// same table goes into the readable report, the page and, as CSV, into a spreadsheet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report_output.h"
#include "year_group.h"

namespace abitur::batch {

// The table's title, wherever it stands, and the heading of its column of names.
inline constexpr std::string_view kCountsTitle = "Prüfungen je Fach";
inline constexpr std::string_view kSubjectHeading = "Fach";

// The table's columns after the name: P1 to P5, the BLL, and each line's total.
inline constexpr std::size_t kCountColumns = kExamSlots + 2;
inline constexpr std::size_t kBllCountColumn = kExamSlots;
// A cell that has no count: a slot that does not offer the subject, the BLL of a subject, a slot
// of a field's BLL line. Written empty.
inline constexpr std::size_t kNoCount = SIZE_MAX;

// The heading of a column: "P1" to "P5", "BLL", "Summe".
std::string_view countColumnName(std::size_t column);

struct CountLine {
    std::string_view name;  // a subject's full name, a field's name, or "Summe"
    std::array<std::size_t, kCountColumns> cells;
};

class SubjectCounts {
  public:
    void count(const Pupil& pupil);

    // Each subject that has an exam, in the order of the table of subjects (field by field),
    // then each field that has a BLL, then the totals of each column.
    std::vector<CountLine> lines() const;

    std::size_t counted() const { return counted_; }  // the lines without an error
    std::size_t leftOut() const { return leftOut_; }  // the lines with an error

  private:
    std::array<std::array<std::size_t, kExamSlots>, kSubjectCount> exams_{};
    std::array<std::size_t, 3> bll_{};
    std::size_t counted_ = 0;
    std::size_t leftOut_ = 0;
};

// The table for the readable report: a heading naming the kinds of exam, the columns aligned,
// numbers in German form, then which lines were counted.
void appendCountsText(std::string& out, const SubjectCounts& counts);

// The table as CSV rows, as csv_report writes cells: a row of the groups over the slots (its
// first cell "Prüfungen je Fach"), a row of the columns' names, the lines, then, after an empty
// row, which lines were counted. Numbers are plain digits, as every spreadsheet reads them.
void appendCountsCsv(std::string& out, const SubjectCounts& counts, char separator);

// The command's --faecher: only the table, as CSV in the conventions of the CSV report (UTF-8
// with byte order mark, the file's separator, CRLF), written once the whole file is read.
class SubjectCountsReport : public Report {
  public:
    explicit SubjectCountsReport(ByteSink& sink) : Report(sink) {}

    void header(const Header& header) override { separator_ = header.separator; }
    void pupil(const Pupil& pupil) override {
        tally_.count(pupil);
        counts_.count(pupil);
    }
    void end() override;

  private:
    char separator_ = ';';
    SubjectCounts counts_;
};

}  // namespace abitur::batch
