// The two reports on a small year group: the readable one line by line with its summary, with
// and without colour; the table with its columns, quoting and formula-like cells written as
// text; and the table read back by the reader giving the same pupils.
#include <gtest/gtest.h>

#include <string>

#include "batch_test_support.h"
#include "csv_report.h"
#include "messages.h"
#include "row_description.h"
#include "text_report.h"

namespace abitur::batch {
namespace {

class StringSink : public ByteSink {
  public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

// One pupil of each kind, and names that a browser or spreadsheet might take for markup or
// a formula.
const std::string kTable =
    "Name;Klasse;P1;P2;P3;P4;P5;BLL\n"
    "Anna Müller;12a;Deu;Spr;Mat;Nat;Ges;MN\n"
    "<img src=x onerror=alert(1)>;12b;Deu;Spr;;;;\n"
    "=HYPERLINK(\"http://x\");12c;Deu;Englich;;;;\n"
    "\"Ben\x1b]0;x\x07\";;Deu;Spr;Ges;Mat;Musik;LSK\n";

template <typename Report, typename... Options>
std::string report(std::string_view table, Options... options) {
    StringSink sink;
    Report report(sink, options...);
    YearGroupReader reader(report);
    EXPECT_TRUE(reader.feed(table) && reader.finish()) << reader.error();
    report.finish();
    return sink.text;
}

TEST(TextReportTest, OneLinePerPupilThenTheSummary) {
    EXPECT_EQ(
        report<TextReport>(kTable, false),
        "Zeile 2 · Anna Müller, 12a: alle Regeln erfüllt; BLL kann ersetzen: Mathematik (P3) oder "
        "Naturwissenschaft (P4)\n"
        "Zeile 3 · <img src=x onerror=alert(1)>, 12b: offen: P3 und P4 fehlen; P5 fehlt; "
        "kein Fach des mathematisch-naturwissenschaftlichen Aufgabenfelds; kein Fach des "
        "gesellschaftswissenschaftlichen Aufgabenfelds\n"
        "Zeile 4 · =HYPERLINK(\"http://x\"), 12c: Fehler: Spalte P2: „Englich“ ist kein "
        "bekanntes Fach (am nächsten kommt „Englisch“).\n"
        "Zeile 5 · Ben\uFFFD]0;x\uFFFD: alle Regeln erfüllt; die BLL kann keine Prüfung "
        "ersetzen\n"
        "\n"
        "4 Schülerinnen und Schüler: 2 erfüllen alle Regeln, 1 mit offenen Regeln, 1 Zeile "
        "mit Fehlern.\n"
        "\n"
        "Prüfungen je Fach (P1 und P2 erhöhtes Niveau, schriftlich; P3 und P4 grundlegendes "
        "Niveau, schriftlich; P5 mündlich):\n"
        "Fach                                    P1     P2     P3     P4     P5    BLL  Summe\n"
        "Deutsch                                  3      0      0      0      0             3\n"
        "Fremdsprache                             0      3      0      0      0             3\n"
        "Musik                                                                1             1\n"
        "Mathematik                               0      0      1      1      0             2\n"
        "Naturwissenschaft                        0      0      0      1      0             1\n"
        "Geschichte                               0      0      1      0      1             2\n"
        "literarisch-sprachlich-künstlerisch                                         1      1\n"
        "mathematisch-naturwissenschaftlich                                          1      1\n"
        "Summe                                    3      3      2      2      2      2     14\n"
        "Gezählt: 3 Zeilen ohne Fehler, nicht gezählt: 1 Zeile mit Fehlern.\n");
}

// Numbers in messages and the summary are written as German readers write them.
TEST(TextReportTest, NumbersInGermanForm) {
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {99999, "99.999"}, {1234567, "1.234.567"}};
    for (const auto& [n, written] : cases) {
        EXPECT_EQ(number(n), written);
    }
    // A line far down the file, in the readable report's line and in the table's error.
    const std::string far =
        "Name;P1;P2;P3;P4;P5\n" + std::string(1233, '\n') + "Anna;Deu;Englich;;;\n";
    EXPECT_TRUE(
        report<TextReport>(far, false).starts_with("Zeile 1.235 · Anna: Fehler: Spalte P2"));
    EXPECT_NE(report<CsvReport>(far).find(";Zeile 1.235, Spalte P2: „Englich“"), std::string::npos);
    EXPECT_EQ(message::summary(Tally{12345, 12000, 340, 5}),
              "12.345 Schülerinnen und Schüler: 12.000 erfüllen alle Regeln, 340 mit offenen "
              "Regeln, 5 Zeilen mit Fehlern.");
}

// Unknown names point to the list of known names once per line and once in the summary; a slip
// that has its nearest name does not.
TEST(TextReportTest, TheKnownNamesArePointedToOncePerLineAndInTheSummary) {
    const std::string text = report<TextReport>(
        "Name;P1;P2;P3;P4;P5;BLL\nAnna;Dx;Qm;;;;Wpf\nBen;Deu;Englich;;;;\nCarl;Xy;;;;;\n", false);
    const auto count = [&text](std::string_view part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count(message::kKnownNames), 3u) << text;
    EXPECT_NE(text.find("3 Zeilen mit Fehlern. " + std::string(message::kKnownNames) + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(report<TextReport>("Name;P1;P2;P3;P4;P5\nBen;Deu;Englich;;;\n", false)
                  .find(message::kKnownNames),
              std::string::npos);
}

// Which of a file's columns identify the pupil is decided once, from their names; the readable
// report names the pupil by them and carries the others after the result, each cell shown on one
// line.
TEST(RowDescriptionTest, TheFilesColumnsIdentifyOrAreCarriedByTheirNames) {
    struct Case {
        const char* header;
        const char* roles;  // per column of the file: i(dentifying), c(hoice), k (carried)
        const char* identities;
    };
    const Case cases[] = {
        {"Nr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL", "iiiicccccc", "NnngXXXXXX"},
        {"lfd. Nr.;Name;Tutor;Bemerkung;E-Mail;PF1;PF2;PF3;PF4;PF5;;", "iiikkccccckk",
         "NngXXXXXXXXX"},
        // Nothing named as the pupil: the first other column, the number beside it.
        {"P1;P2;P3;P4;P5;Schüler;Nummer;Bemerkung", "ccccciik", "XXXXXoNX"},
        {"Nummer;P1;P2;P3;P4;P5;Schüler;Bemerkung", "icccccik", "NXXXXXoX"},
        {"Vorname (Rufname);P1;P2;P3;P4;P5;Schüler", "iccccck", "nXXXXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        test::ReadTable table = test::readTable(std::string(c.header) + "\n");
        ASSERT_TRUE(table.header) << table.error;
        const RowDescription row(*table.header);
        std::string roles, identities;
        for (std::size_t i = 0; i < row.fileColumns(); ++i) {
            const ReportColumn& column = row.columns()[i];
            roles += column.role == ColumnRole::identifying ? 'i'
                     : column.role == ColumnRole::choice    ? 'c'
                                                            : 'k';
            identities += "XngNo"[std::size_t(column.identity)];
        }
        EXPECT_EQ(roles, c.roles);
        EXPECT_EQ(identities, c.identities);
        EXPECT_EQ(row.columns().size(), row.fileColumns() + 1 + kRuleCount + 2);
        EXPECT_EQ(row.columns()[row.fileColumns()].role, ColumnRole::result);
        EXPECT_EQ(row.columns().back().head, "Fehler");
    }
    const std::string text = report<TextReport>(
        "Name;Klasse;Tutor;Bemerkung;E-Mail;P1;P2;P3;P4;P5\n"
        "Koch;11c;Fr. Ebert;\"krank,\r\nNachprüfung\";;Deu;Spr;Mat;Nat;Ges\n"
        "Ott;11c;;;o@x.example;Deu;Spr;Mat;Nat;Ges\n",
        false);
    EXPECT_EQ(
        text.substr(0, text.find("\n\n") + 1),
        "Zeile 2 · Koch, 11c, Fr. Ebert: alle Regeln erfüllt · Bemerkung: krank, Nachprüfung\n"
        "Zeile 4 · Ott, 11c: alle Regeln erfüllt · E-Mail: o@x.example\n");
}

// What the BLL may replace is named by the pupil's own subjects and their slots, in the order of
// the window's hints; the window names the same ones by its captions.
TEST(TextReportTest, WhatTheBllMayReplaceIsNamedByThePupilsSubjects) {
    const std::pair<const char*, const char*> cases[] = {
        {"Deutsch;Englisch;Mathematik;Chemie;Geschichte;MN", "Mathematik (P3) oder Chemie (P4)"},
        {"Mathematik;Englisch;Deutsch;Physik;Ethik;GW", "Deutsch (P3) oder Physik (P4)"},
        {"Deutsch;Mathematik;Englisch;Geschichte;Kunst;LSK", "Englisch (P3)"},
        {"Deu;Spr;Mat;Nat;Ges;MN", "Mathematik (P3) oder Naturwissenschaft (P4)"},
        {"Deutsch;Englisch;Mathematik;Physik;Geschichte;", ""},
    };
    for (const auto& [choice, words] : cases) {
        SCOPED_TRACE(choice);
        const test::ReadTable table =
            test::readTable("P1;P2;P3;P4;P5;BLL\n" + std::string(choice) + "\n");
        ASSERT_EQ(table.pupils.size(), 1u);
        EXPECT_EQ(test::replaceable(table.pupils[0]), words);
        EXPECT_EQ(test::hintList(table.pupils[0].result).empty(), std::string(words).empty());
    }
}

TEST(TextReportTest, ColourOnlyMarksTheVerdicts) {
    const std::string coloured = report<TextReport>(kTable, true);
    EXPECT_NE(coloured.find("12a: \x1b[32malle Regeln erfüllt\x1b[0m;"), std::string::npos);
    EXPECT_NE(coloured.find("12b: \x1b[31moffen:\x1b[0m P3 und P4"), std::string::npos);
    EXPECT_NE(coloured.find("12c: \x1b[1;31mFehler:\x1b[0m Spalte P2"), std::string::npos);
    EXPECT_EQ(std::count(coloured.begin(), coloured.end(), '\x1b'), 8) << "4 verdicts, each reset";
}

// The report keeps the verdicts' texts it made: each line still shows the verdicts and hints of
// its own choice, whatever lines came before it, as it would alone in a file.
TEST(TextReportTest, EachLineShowsTheVerdictsOfItsOwnChoice) {
    const char* const choices[] = {
        "Deu;Spr;Mat;Nat;Ges;MN",
        "Deu;Mat;Ges;Nat;Spr;GW",
        "Deu;Mat;Ges;Nat;Spr;LSK",
        "Deu;Spr;Mat;Nat;Ges;",
        "Deu;Spr;;;;",
        "Deu;Mat;Spr;Nat;Musik;MN",
        "Deu;Spr;Ges;Mat;Musik;LSK",
    };
    const std::string header = "Name;P1;P2;P3;P4;P5;BLL\n";
    // The verdicts of each line: the text after the name.
    const auto verdictsOf = [](const std::string& report) {
        std::vector<std::string> lines;
        for (std::size_t at = 0; report.compare(at, 6, "Zeile ") == 0;) {
            const std::size_t end = report.find('\n', at);
            const std::size_t start = report.find("Anna: ", at) + 6;
            lines.push_back(report.substr(start, end - start));
            at = end + 1;
        }
        return lines;
    };
    for (bool colour : {false, true}) {
        std::string all = header;
        for (int round = 0; round < 2; ++round) {
            for (const char* choice : choices) {
                all += std::string("Anna;") + choice + "\n";
            }
        }
        const std::vector<std::string> shown = verdictsOf(report<TextReport>(all, colour));
        ASSERT_EQ(shown.size(), 2 * std::size(choices));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const char* const choice = choices[i % std::size(choices)];
            const std::string alone = header + "Anna;" + choice + "\n";
            EXPECT_EQ(shown[i], verdictsOf(report<TextReport>(alone, colour)).at(0)) << choice;
        }
    }
}

TEST(CsvReportTest, TheInputsColumnsThenTheResultRulesHintsAndError) {
    const std::string table =
        "Name,P1,P2,P3,P4,P5,BLL\n"
        "\"Meier, Anna\",Deu,Spr,Mat,Nat,Ges,MN\n"
        "Ben,Deu,Englich,,,,\n";
    EXPECT_EQ(report<CsvReport>(table),
              "\xEF\xBB\xBFName,P1,P2,P3,P4,P5,BLL,Ergebnis,"
              "Beide Prüfungen auf erhöhtem Niveau gewählt,"
              "Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt,"
              "Mündliche Prüfung gewählt,"
              "Literarisch-sprachlich-künstlerisches Aufgabenfeld abgedeckt,"
              "Mathematisch-naturwissenschaftliches Aufgabenfeld abgedeckt,"
              "Gesellschaftswissenschaftliches Aufgabenfeld abgedeckt,"
              "\"Mindestens zwei Prüfungen in Deutsch, Fremdsprache oder Mathematik\","
              "kann ersetzen,Fehler\r\n"
              "\"Meier, Anna\",Deu,Spr,Mat,Nat,Ges,MN,alle Regeln erfüllt,ja,ja,ja,ja,ja,ja,ja,"
              "Mathematik (P3) oder Naturwissenschaft (P4),\r\n"
              "Ben,Deu,Englich,,,,,Fehler: Spalte P2: „Englich“ ist kein bekanntes Fach (am "
              "nächsten kommt „Englisch“).,,,,,,,,,\"Zeile 3, Spalte P2: „Englich“ ist kein "
              "bekanntes Fach (am nächsten kommt „Englisch“).\"\r\n");
}

TEST(CsvReportTest, FormulaLikeCellsAreWrittenAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"=1+1", "'=1+1"},
        {"+49 30", "'+49 30"},
        {"-5", "'-5"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"\t", "\t"},
        {"\r\n", "\"\r\n\""},
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"Anna = Ann", "Anna = Ann"},
        {"<img src=x onerror=alert(1)>", "<img src=x onerror=alert(1)>"},
    };
    for (const auto& [cell, written] : cases) {
        std::string out;
        appendCsvCell(out, cell, ';');
        EXPECT_EQ(out, written) << cell;
    }
}

TEST(CsvReportTest, ReadBackItGivesTheSamePupilsAndVerdicts) {
    const test::ReadTable original = test::readTable(kTable);
    const test::ReadTable again = test::readTable(report<CsvReport>(kTable));
    ASSERT_TRUE(again.readable) << again.error;
    ASSERT_EQ(again.pupils.size(), original.pupils.size());
    for (std::size_t i = 0; i < original.pupils.size(); ++i) {
        const auto& before = original.pupils[i];
        const auto& after = again.pupils[i];
        EXPECT_EQ(after.result, before.result);
        EXPECT_EQ(after.error.empty(), before.error.empty());
        const std::string name =
            before.cells[0].starts_with("=") ? "'" + before.cells[0] : before.cells[0];
        EXPECT_EQ(after.cells[0], name);
        EXPECT_EQ(after.cells[16], test::replaceable(before));
        EXPECT_EQ(after.cells[17], before.error);
    }
}

}  // namespace
}  // namespace abitur::batch
