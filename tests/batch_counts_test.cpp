// The exams per subject and slot, held against the window: each line read without an error is
// clicked into a window of its own, cell by cell, and the buttons the window then holds are
// summed over the year group; the table, summed by the window's columns, must give the same, and
// each subject must have as many exams as cells name it, by any spelling. On the example file and
// on a generated year group of every spelling, errors among them. Then the table as the readable
// report and the CSV write it.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "batch_test_support.h"
#include "cell_text.h"
#include "name_lookup.h"
#include "subject_counts.h"
#include "text_report.h"
#include "window_controller.h"

namespace abitur::batch {
namespace {

// Per row of the choice matrix (P1 to P5, BLL) and column: how many lines hold the choice.
using ByButton = std::array<std::array<std::size_t, kMatrixColumns>, kSlotCount>;

class CountingSink : public YearGroupSink {
  public:
    void header(const Header& h) override { header_ = h; }
    void pupil(const Pupil& pupil) override {
        counts.count(pupil);
        (pupil.error.empty() ? checked : errors) += 1;
        if (pupil.error.empty()) {
            clickIntoWindow(pupil);
        }
    }

    SubjectCounts counts;
    ByButton window{};                               // what the windows held
    std::array<std::size_t, kSubjectCount> named{};  // cells naming each subject, any spelling
    std::size_t checked = 0;
    std::size_t errors = 0;

  private:
    // The line's cells clicked as a pupil would: the button of each named subject's column in
    // its slot's row, the BLL's field's button; then the buttons the window holds are counted.
    void clickIntoWindow(const Pupil& pupil) {
        view::WindowController controller;
        for (std::size_t s = 0; s < kExamSlots; ++s) {
            const std::string_view cell = trimmed(pupil.cells[header_.slotColumns[s]]);
            if (const Subject* subject = cell.empty() ? nullptr : findSubject(cell)) {
                ++named[std::size_t(subject - kSubjects.data())];
                click(controller, s, subject->column);
            }
        }
        if (header_.bllColumn != kNoColumn) {
            const std::string_view cell = trimmed(pupil.cells[header_.bllColumn]);
            if (const auto field = cell.empty() ? std::nullopt : findField(cell)) {
                click(controller, BLL, bllColumn(*field));
            }
        }
        for (int32_t row = 0; row < kSlotCount; ++row) {
            for (int32_t column = 0; column < kSubjectColumns; ++column) {
                window[std::size_t(row)][std::size_t(column)] +=
                    std::size_t(controller.choices().at(row, column));
            }
        }
    }
    static void click(view::WindowController& controller, std::size_t row, int32_t column) {
        const std::string button = "B" + std::to_string(row) + std::to_string(column);
        ASSERT_TRUE(controller.click(button).handled) << button;
    }

    Header header_;
};

// The table's lines summed by the window's buttons; its totals checked on the way.
ByButton tableByButton(const SubjectCounts& counts,
                       std::array<std::size_t, kSubjectCount>& bySubject) {
    ByButton sums{};
    const std::vector<CountLine> lines = counts.lines();
    std::array<std::size_t, kCountColumns> columnTotals{};
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const CountLine& line = lines[i];
        std::size_t lineTotal = 0;
        for (std::size_t c = 0; c + 1 < kCountColumns; ++c) {
            const std::size_t n = line.cells[c] == kNoCount ? 0 : line.cells[c];
            lineTotal += n;
            columnTotals[c] += n;
        }
        EXPECT_EQ(line.cells.back(), lineTotal) << line.name;
        columnTotals.back() += lineTotal;
        const auto subject =
            std::find_if(kSubjects.begin(), kSubjects.end(),
                         [&line](const Subject& s) { return s.name == line.name; });
        if (subject != kSubjects.end()) {
            EXPECT_GT(lineTotal, 0u) << "a subject without exams has no line: " << line.name;
            EXPECT_EQ(line.cells[kBllCountColumn], kNoCount);
            bySubject[std::size_t(subject - kSubjects.begin())] = lineTotal;
            for (std::size_t s = 0; s < kExamSlots; ++s) {
                EXPECT_EQ(line.cells[s] == kNoCount, oralOnly(*subject) && s != P5) << line.name;
                sums[s][std::size_t(subject->column)] +=
                    line.cells[s] == kNoCount ? 0 : line.cells[s];
            }
            continue;
        }
        const std::optional<ExamField> field = findField(line.name);
        EXPECT_TRUE(field) << "neither subject nor field: " << line.name;
        sums[BLL][std::size_t(bllColumn(field.value_or(ExamField::literaryField)))] +=
            field ? line.cells[kBllCountColumn] : 0;
    }
    EXPECT_EQ(lines.back().name, "Summe");
    EXPECT_EQ(lines.back().cells, columnTotals);
    return sums;
}

void expectTheWindowsCounts(std::string_view table) {
    CountingSink sink;
    YearGroupReader reader(sink);
    ASSERT_TRUE(reader.feed(table) && reader.finish()) << reader.error();
    EXPECT_EQ(sink.counts.counted(), sink.checked);
    EXPECT_EQ(sink.counts.leftOut(), sink.errors);
    std::array<std::size_t, kSubjectCount> bySubject{};
    EXPECT_EQ(tableByButton(sink.counts, bySubject), sink.window);
    EXPECT_EQ(bySubject, sink.named);
}

#ifdef ABITURWAHL_EXAMPLE
TEST(SubjectCountsTest, TheExampleAsTheWindowReadsEachLine) {
    std::ifstream file(ABITURWAHL_EXAMPLE, std::ios::binary);
    ASSERT_TRUE(file) << ABITURWAHL_EXAMPLE;
    std::stringstream bytes;
    bytes << file.rdbuf();
    expectTheWindowsCounts(bytes.str());
}
#endif

// Lines of random subjects by every spelling, in any case and with dots, some cells empty, some
// BLLs by a field's or a subject's name; many lines come out with an error (a subject twice, an
// oral subject written, a slip).
std::string generatedYearGroup(std::size_t lines, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&random](std::size_t n) { return std::size_t(random() % n); };
    const auto spelled = [&](std::string name) {
        for (char& c : name) {
            c = pick(4) == 0 ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        return pick(5) == 0 ? name + "." : pick(9) == 0 ? " " + name + " " : name;
    };
    // A subject of the column (any column when it is kSubjectColumns), by any of its names.
    const auto subjectName = [&](int32_t column) {
        std::vector<const Subject*> of;
        for (const Subject& s : kSubjects) {
            if (column == kSubjectColumns || s.column == column) {
                of.push_back(&s);
            }
        }
        const Subject& subject = *of[pick(of.size())];
        const std::vector<std::string_view> others = otherNames(subject);
        const std::size_t which = pick(others.size() + 1);
        return std::string(which == 0 ? subject.name : others[which - 1]);
    };
    std::string table = "Nr;Name;P1;P2;P3;P4;P5;BLL\n";
    for (std::size_t i = 0; i < lines; ++i) {
        table += std::to_string(i) + ";Schüler " + std::to_string(i);
        // The written slots mostly in different columns, as a pupil chooses; now and then any
        // subject, or a slip.
        std::array<int32_t, 5> columns{Deu, Spr, Mat, Nat, Ges};
        std::shuffle(columns.begin(), columns.end(), random);
        for (std::size_t s = 0; s < kExamSlots; ++s) {
            const int32_t column = s < 4 && pick(30) != 0 ? columns[s] : kSubjectColumns;
            table += ';';
            table += pick(8) == 0    ? ""
                     : pick(40) == 0 ? "Mathemattik"
                                     : spelled(subjectName(column));
        }
        table += ';';
        const FieldNames& field = kFieldNames[pick(kFieldNames.size())];
        const std::size_t bll = pick(6);
        table += bll < 3   ? ""
                 : bll < 4 ? spelled(std::string(field.shortNames[0]))
                 : bll < 5 ? spelled(std::string(field.longNames[0]) + "es Aufgabenfeld")
                           : spelled(subjectName(kSubjectColumns));
        table += '\n';
    }
    return table;
}

TEST(SubjectCountsTest, AGeneratedYearGroupAsTheWindowReadsEachLine) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string table = generatedYearGroup(3000, seed);
        expectTheWindowsCounts(table);
        CountingSink sink;
        YearGroupReader reader(sink);
        ASSERT_TRUE(reader.feed(table) && reader.finish());
        EXPECT_GT(sink.checked, 300u) << "enough lines checked to count";
        EXPECT_GT(sink.errors, 300u) << "enough lines with errors to leave out";
    }
}

// Every spelling counts under its subject; a line with an error is left out and said so.
const std::string kTable =
    "Name;P1;P2;P3;P4;P5;BLL\n"
    "Anna;Deutsch;Englisch;Ma;Physik;Ges;MN\n"
    "Ben;de;eng.;Mathe;ph;Ethik;\n"
    "Cem;Mathematik;Deu;En;Phy;Geschichte;Physik\n"
    "Dora;Deu;Deu;;;;\n";

TEST(SubjectCountsTest, TheReadableTable) {
    CountingSink sink;
    YearGroupReader reader(sink);
    ASSERT_TRUE(reader.feed(kTable) && reader.finish());
    std::string text;
    appendCountsText(text, sink.counts);
    EXPECT_EQ(
        text,
        "Prüfungen je Fach (P1 und P2 erhöhtes Niveau, schriftlich; P3 und P4 grundlegendes "
        "Niveau, schriftlich; P5 mündlich):\n"
        "Fach                                   P1     P2     P3     P4     P5    BLL  Summe\n"
        "Deutsch                                 2      1      0      0      0             3\n"
        "Englisch                                0      2      1      0      0             3\n"
        "Mathematik                              1      0      2      0      0             3\n"
        "Physik                                  0      0      0      3      0             3\n"
        "Geschichte                              0      0      0      0      2             2\n"
        "Ethik                                                               1             1\n"
        "mathematisch-naturwissenschaftlich                                         2      2\n"
        "Summe                                   3      3      3      3      3      2     17\n"
        "Gezählt: 3 Zeilen ohne Fehler, nicht gezählt: 1 Zeile mit Fehlern.\n");
}

TEST(SubjectCountsTest, TheCsvInTheReportsConventions) {
    for (char separator : {';', ','}) {
        std::string table = kTable;
        std::replace(table.begin(), table.end(), ';', separator);
        CountingSink sink;
        YearGroupReader reader(sink);
        ASSERT_TRUE(reader.feed(table) && reader.finish());
        std::string csv;
        appendCountsCsv(csv, sink.counts, separator);
        std::string expected =
            "Prüfungen je Fach;erhöhtes Niveau, schriftlich;;grundlegendes Niveau, schriftlich;;"
            "mündlich;;\r\n"
            "Fach;P1;P2;P3;P4;P5;BLL;Summe\r\n"
            "Deutsch;2;1;0;0;0;;3\r\n"
            "Englisch;0;2;1;0;0;;3\r\n"
            "Mathematik;1;0;2;0;0;;3\r\n"
            "Physik;0;0;0;3;0;;3\r\n"
            "Geschichte;0;0;0;0;2;;2\r\n"
            "Ethik;;;;;1;;1\r\n"
            "mathematisch-naturwissenschaftlich;;;;;;2;2\r\n"
            "Summe;3;3;3;3;3;2;17\r\n"
            "\r\n"
            "Gezählt: 3 Zeilen ohne Fehler, nicht gezählt: 1 Zeile mit Fehlern.\r\n";
        if (separator == ',') {
            // Cells holding the separator are quoted, as in the CSV report.
            expected =
                "Prüfungen je Fach,\"erhöhtes Niveau, schriftlich\",,\"grundlegendes "
                "Niveau, schriftlich\",,mündlich,,\r\n" +
                expected.substr(expected.find("Fach;P1"));
            std::replace(expected.begin(), expected.end(), ';', ',');
            const std::size_t note = expected.find("Gezählt");
            expected.replace(note, expected.size() - note,
                             "\"Gezählt: 3 Zeilen ohne Fehler, nicht gezählt: 1 Zeile mit "
                             "Fehlern.\"\r\n");
        }
        EXPECT_EQ(csv, expected);
    }
}

}  // namespace
}  // namespace abitur::batch
