// The year group's reader on tables as spreadsheets save them: what makes a whole file
// unreadable, what makes one line an error, the names and forms it accepts, and that the pieces
// in which the bytes arrive change nothing.
#include <gtest/gtest.h>

#include <string>

#include "batch_test_support.h"
#include "messages.h"

namespace abitur::batch {
namespace {

using test::readTable;
using test::verdictDigits;

const std::string kHeader = "Name;P1;P2;P3;P4;P5;BLL\n";

// Every case again with the bytes arriving one at a time and in pieces of seven.
void expectSameInPieces(std::string_view bytes, const test::ReadTable& whole) {
    // Pieces of one byte cut through every multi-byte character, CRLF pair, doubled quote and byte
    // order mark. Pieces of seven move the cuts elsewhere and leave several bytes together, so a
    // reader that loses its state between two pieces shows up in one size or the other.
    for (std::size_t piece : {1, 7}) {
        const test::ReadTable pieces = readTable(bytes, piece);
        EXPECT_EQ(pieces.readable, whole.readable) << "pieces of " << piece;
        // The full text is compared here, with its line numbers. For an unreadable file this is
        // stricter than the caller's own check, which looks only at how the reason begins.
        EXPECT_EQ(pieces.error, whole.error) << "pieces of " << piece;
        // The loop below indexes both vectors by the size of the whole read, so the sizes have to
        // agree first. A failed ASSERT returns from this helper only; the calling test goes on
        // with its next case.
        ASSERT_EQ(pieces.pupils.size(), whole.pupils.size()) << "pieces of " << piece;
        for (std::size_t i = 0; i < whole.pupils.size(); ++i) {
            EXPECT_EQ(pieces.pupils[i].cells, whole.pupils[i].cells);
            EXPECT_EQ(pieces.pupils[i].error, whole.pupils[i].error);
            EXPECT_EQ(pieces.pupils[i].result, whole.pupils[i].result);
        }
    }
}

// Each case is read once as a whole and then again in pieces; both ways must give the same
// refusal. The cases cover a header that is not found, a header with missing or doubled slots, and
// bytes that are no readable text.
TEST(YearGroupReaderTest, AFileThatIsNoSuchTableIsOneErrorWithItsReason) {
    // "Anna;" and 65536 letters make 65541 bytes, just past the limit of 64 KiB (65536). The line
    // has no quote, so the reason speaks of its length alone.
    const std::string longLine = kHeader + "Anna;" + std::string(64 * 1024, 'x') + "\n";
    // The same length, but the quote opened before Anna is never closed, so the line break at the
    // end counts as part of the cell. The limit is passed while the quote is still open, which
    // gives another reason than the short unclosed quote that simply meets the end of the file.
    const std::string longQuote = kHeader + "\"Anna;" + std::string(64 * 1024, 'x') + "\n";
    struct Case {
        const char* what;
        // A std::string, because some cases contain NUL bytes. Those are built with an explicit
        // length, as a plain literal would end at its first NUL: "Anna;Deu", the NUL, ";Spr" and
        // the line break are 8 + 1 + 4 + 1 = 14 bytes. Change the text and the length has to
        // change with it.
        std::string bytes;
        // Only the beginning of the expected error. Long reasons are cut short in the table where
        // their ending repeats what another case already spells out.
        const char* reason;
    };
    // The octal escape in the UTF-16 case takes at most three digits, so \0001 is a NUL followed
    // by the character 1. In the last case the byte 0x81 is unassigned in Windows-1252 and cannot
    // start a UTF-8 character, so neither encoding reads the line.
    const Case cases[] = {
        {"empty", "", "Die Datei ist leer: Sie hat keine Kopfzeile mit den Spalten P1 bis P5."},
        {"only empty rows", "\n;;;\r\n \"\";\t\n", "Die Datei ist leer"},
        {"no choice columns", "\nName;Klasse\nAnna;12a\n",
         "Die Datei hat keine Kopfzeile: Keine ihrer Zeilen nennt die Spalten P1 bis P5. Die "
         "erste nicht leere Zeile (Zeile 2): „Name;Klasse“. Eine Kopfzeile nennt die Spalten "
         "„P1“ bis „P5“ (auch „PF1“, „1. Prüfungsfach“, „Prüfungsfach 1“, …) oder „1“ bis „5“ "
         "unter einer Zeile, die über ihnen „Prüfungsfächer“ nennt; alle Namen zeigt "
         "„abiturwahl-jahrgang --namen“."},
        {"the slots by number without their group above",
         "Gymnasium Musterstadt;;;;\n;;;;\nName;1;2;3;4;5\n",
         "Die Datei hat keine Kopfzeile: Zeile 3 nennt die Spalten 1 bis 5, aber die Zeile direkt "
         "darüber nennt nicht ihre Gruppe, etwa „Prüfungsfächer“. Eine Kopfzeile nennt"},
        {"no header in the first 20 lines that are not empty",
         std::string(20, 'x') + "\n\n" +
             [] {
                 std::string titles;
                 // The line of x and these 19 titles are 20 lines with content; the empty line
                 // between them does not count. The valid header that follows is therefore the
                 // 21st and lies outside the search. With one title fewer it would be the 20th,
                 // and the case would no longer test the limit.
                 for (int i = 0; i < 19; ++i) {
                     titles += "Titel;;\n";
                 }
                 return titles;
             }() +
             kHeader,
         "Die Datei hat keine Kopfzeile: Keine der ersten 20 nicht leeren Zeilen nennt die Spalten "
         "P1 bis P5. Die erste nicht leere Zeile (Zeile 1): „xxxxxxxxxxxxxxxxxxxx“. Eine "
         "Kopfzeile nennt"},
        {"two slots missing", "\nName;P1;P2;P3\n",
         "Der Kopfzeile (Zeile 2) fehlen die Spalten P4 und P5."},
        {"one slot missing", "P1,P2,P3,P4,Name\n", "Der Kopfzeile (Zeile 1) fehlt die Spalte P5."},
        {"a slot twice", "P1;P2;P3;p3;P4;P5\n",
         "Die Spalten 3 („P3“) und 4 („p3“) der Kopfzeile (Zeile 1) stehen beide für P3."},
        {"a slot twice by two names", "Titel\nPF1;P2;P3;P4;P5;1. Prüfungsfach\n",
         "Die Spalten 1 („PF1“) und 6 („1. Prüfungsfach“) der Kopfzeile (Zeile 2) stehen beide "
         "für P1."},
        {"BLL twice", "P1;P2;P3;P4;P5;BLL;besondere Lernleistung\n",
         "Die Spalten 6 („BLL“) und 7 („besondere Lernleistung“) der Kopfzeile (Zeile 1) stehen "
         "beide für BLL."},
        {"sep= names another separator than the header's", "sep=,\nName;P1;P2;P3;P4;P5\n",
         "Die Datei hat keine Kopfzeile"},
        {"a NUL byte", kHeader + std::string("Anna;Deu\0;Spr\n", 14),
         "Die Datei enthält Binärdaten (ein Nullbyte in Zeile 2) und ist keine Textdatei."},
        {"UTF-16", std::string("\xFF\xFEP\0001\0", 6), "Die Datei ist als UTF-16 gespeichert."},
        {"a workbook", std::string("PK\3\4\x14\0\0\0", 8), "Die Datei ist eine Arbeitsmappe"},
        {"a line over 64 KiB", longLine, "Zeile 2 ist länger als 64 KiB."},
        {"a quote never closed", kHeader + "\"Anna;Deu\n",
         "Das Anführungszeichen in Zeile 2 wird bis zum Ende der Datei nicht geschlossen."},
        {"a quote open over 64 KiB", longQuote,
         "Das Anführungszeichen in Zeile 2 wird nicht geschlossen: Die Zeile wäre länger als 64 "
         "KiB."},
        {"text in neither encoding", kHeader + "Müller;Deu\nM\x81ller;Deu\n",
         "Zeile 3 ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."},
    };
    for (const Case& c : cases) {
        // Names the case in every failure below, including those raised inside the helper, whose
        // own line number would not tell which table was read.
        SCOPED_TRACE(c.what);
        const test::ReadTable table = readTable(c.bytes);
        EXPECT_FALSE(table.readable);
        // The actual error is printed on failure, since a failed starts_with reports only false.
        EXPECT_TRUE(table.error.starts_with(c.reason)) << table.error;
        expectSameInPieces(c.bytes, table);
    }
}

// The line's cells after the name, P1 to P5 and BLL; the error as the report gives it.
TEST(YearGroupReaderTest, ALineTheWindowCouldNotHoldIsAnErrorOfThatLine) {
    struct Case {
        // These cells follow "Anna;", so the first one is P1 and a trailing semicolon leaves the
        // BLL empty. Seven cells here make eight in the line, one more than the header has, which
        // is how the case with "Rest" gets its error.
        const char* cells;
        // Compared as a whole, so the order of several problems counts too: each problem follows
        // the last in one text, and the line number stands only once, at the front.
        const char* error;
    };
    // In the last case Ethik stands in P1 and in P5, yet the expected text reports only that it is
    // not allowed in P1, and no repetition. Deutsch, valid in both P2 and P3, is reported as
    // repeated.
    const Case cases[] = {
        {"Deutsch;Englich;Mathe;Physik;Ges;",
         "Zeile 2, Spalte P2: „Englich“ ist kein bekanntes Fach (am nächsten kommt „Englisch“)."},
        {"Deutsch;Englisch;Mathe;Physik; - ;",
         "Zeile 2, Spalte P5: „-“ ist kein Fach; eine noch nicht gewählte Prüfung bleibt leer."},
        {"Deutsch;Informatik;Mathe;Physik;Ges;",
         "Zeile 2, Spalte P2: Informatik wird nur mündlich in P5 geprüft."},
        {"Deutsch;Englisch;Deu;Physik;Ges;",
         "Zeile 2: Deutsch steht in P1 und in P3; es kann nur in einer Prüfung vorkommen."},
        {"Geschichte;Englisch;Ges;Physik;Ges;",
         "Zeile 2: Geschichte steht in P1, P3 und in P5; es kann nur in einer Prüfung vorkommen."},
        {"Englisch;Deutsch;Latein;Physik;Ges;",
         "Zeile 2: zwei schriftliche Fremdsprachen (Englisch in P1, Latein in P3); nur eine kann "
         "schriftlich geprüft werden."},
        {"Deutsch;Bio;Mathe;Chemie;Ges;",
         "Zeile 2: zwei schriftliche Naturwissenschaften (Biologie in P2, Chemie in P4); nur eine "
         "kann schriftlich geprüft werden."},
        {"Englisch;Mathe;Physik;Deutsch;En;",
         "Zeile 2: Englisch steht in P1 und in P5; kein Fach wird zweimal geprüft."},
        {"Deutsch;Englisch;Mathe;Physik;Ges;Sport",
         "Zeile 2, Spalte BLL: „Sport“ gehört bei dieser Prüfung zu keinem Aufgabenfeld."},
        {"Deutsch;Englisch;Mathe;Physik;Spo;",
         "Zeile 2, Spalte P5: „Spo“ steht für Sport und kann bei dieser Prüfung kein Prüfungsfach "
         "sein."},
        {"Deutsch;Englisch;Mathe;Physik;Sp;",
         "Zeile 2, Spalte P5: „Sp“ kann Spanisch oder Sport heißen; bitte das Fach ausschreiben."},
        {"Deutsch;Englisch;Mathe;Physik;Ges;ja",
         "Zeile 2, Spalte BLL: „ja“ sagt nur, dass es eine BLL gibt; es fehlt ihr Aufgabenfeld "
         "(etwa „gesellschaftswissenschaftlich“ oder das Fach der BLL)."},
        {"Deutsch;Englisch;Mathe;Physik;Gk;",
         "Zeile 2, Spalte P5: „Gk“ kann Altgriechisch oder Sozialkunde heißen; bitte das Fach "
         "ausschreiben."},
        {"Deutsch;Englisch;Mathe;Physik;Re;Wpf",
         "Zeile 2, Spalte BLL: „Wpf“ ist weder ein Aufgabenfeld noch ein Fach. Die bekannten Namen "
         "zeigen „abiturwahl-jahrgang --namen“ und die Liste „Bekannte Namen“ der Seite."},
        // The pointer to the known names once, after all of the line's problems.
        {"Dx;Englisch;Qm;Englich;Ges;Wpf",
         "Zeile 2, Spalte P1: „Dx“ ist kein bekanntes Fach. Spalte P3: „Qm“ ist kein bekanntes "
         "Fach. Spalte P4: „Englich“ ist kein bekanntes Fach (am nächsten kommt „Englisch“). "
         "Spalte BLL: „Wpf“ ist weder ein Aufgabenfeld noch ein Fach. Die bekannten Namen zeigen "
         "„abiturwahl-jahrgang --namen“ und die Liste „Bekannte Namen“ der Seite."},
        {"Deutsch;Englisch;Mathe;Physik;Ges;;Rest",
         "Zeile 2: Die Zeile hat 8 Zellen, die Kopfzeile nur 7; darüber hinaus steht „Rest“."},
        {"\"Deutsch\"x;Englisch;Mathe;Physik;Ges;",
         "Zeile 2, Spalte P1: Nach dem schließenden Anführungszeichen folgt noch Text. Spalte P1: "
         "„Deutschx“ ist kein bekanntes Fach (am nächsten kommt „Deutsch“)."},
        {"Ethik;Deutsch;Deutsch;Bio;Ethik;",
         "Zeile 2, Spalte P1: Ethik wird nur mündlich in P5 geprüft. Deutsch steht in P2 und in "
         "P3; "
         "es kann nur in einer Prüfung vorkommen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        // The faulty line between two good ones, which are still checked.
        const std::string bytes = kHeader + "Anna;" + c.cells + "\nBen;Deu;Spr;Mat;Nat;Ges;\n";
        const test::ReadTable table = readTable(bytes);
        // A faulty line must leave the file readable; only the failures of the first test refuse
        // the whole table.
        ASSERT_TRUE(table.readable) << table.error;
        // The faulty line still counts as a pupil, so Anna keeps index 0 and Ben index 1.
        ASSERT_EQ(table.pupils.size(), 2u);
        EXPECT_EQ(table.pupils[0].error, c.error);
        // A default CheckResult is what a pupil has when nothing was checked, so no partial
        // verdicts may remain beside the error.
        EXPECT_EQ(table.pupils[0].result, CheckResult{}) << "no verdicts on a line with an error";
        EXPECT_EQ(table.pupils[1].error, "");
        EXPECT_EQ(verdictDigits(table.pupils[1].result), "1234567");
    }
}

// Names in any case and spelling the table knows, columns in any order, the BLL's forms.
TEST(YearGroupReaderTest, AcceptsTheNamesAndFormsOfTheTable) {
    struct Case {
        const char* table;
        // Seven places, one for each digit; a dash takes the place of a digit that is absent, as
        // in "12345-7".
        const char* verdicts;
        // The hints joined by a comma and a space, or an empty string when there are none.
        const char* hints;
    };
    // Cells are matched to slots by the header's names, not by position: in the first table
    // GESCHICHTE is the first cell but belongs to P5, and Deutsch, the last, to P1. The two tables
    // with GW and LSK hold the same five subjects, and only the BLL's field changes the hints,
    // from "Nat, Ges" to "Nat". Naming Informatik as the BLL gives the same hints as writing out
    // its field.
    const Case cases[] = {
        {"p5;Name;BLL;P4;p3;P2;P1\nGESCHICHTE;Anna;;Physik;mathe;englisch;Deutsch\n", "1234567",
         ""},
        {"P1;P2;P3;P4;P5\n  Französisch ;Deutsch;Mathematik;Bio;Ges\n", "1234567", ""},
        {"P1;P2;P3;P4;P5\nFranzoesisch;DEU;ma;ch;evangelische   religion\n", "1234567", ""},
        {"P1;P2;P3;P4;P5;BLL\nDeu;Spr;Mat;Nat;Ges;mathematisch-naturwissenschaftliches "
         "Aufgabenfeld\n",
         "1234567", "Mat, Nat"},
        {"P1;P2;P3;P4;P5;BLL\nDeu;Spr;Mat;Nat;Ges;Informatik\n", "1234567", "Mat, Nat"},
        {"P1;P2;P3;P4;P5;BLL\nDeu;Mat;Ges;Nat;Spr;GW\n", "1234567", "Nat, Ges"},
        {"P1;P2;P3;P4;P5;BLL\nDeu;Mat;Ges;Nat;Spr;LSK\n", "1234567", "Nat"},
        {"P1;P2;P3;P4;P5;BLL\nDeu;Mat;Spr;Nat;Musik;MN\n", "12345-7", "Spr, Nat"},
        {"P1;P2;P3;P4;P5;BLL\n;;;;Wirtschaftslehre;gesellschaftswissenschaftlich\n", "--3--6-", ""},
        {"P1;P2;P3;P4;P5\nEnglisch;Mathe;Physik;Deutsch;Spr\n", "12345-7", ""},
        // Forms schools write: notes on the level, a confession, abbreviations with a dot, the
        // one-letter forms, the words of a field's name.
        {"P1;P2;P3;P4;P5;BLL\nDeutsch (eA);Ma gA;Engl.;Biol. (schriftl.);ev. Re;math.-nat.\n",
         "1234567", "Spr, Nat"},
        {"P1;P2;P3;P4;P5;BLL\nD;M;E;Phys.;Re (kath.);Gesellschaftswissenschaften\n", "1234567",
         "Spr, Nat"},
        {"P1;P2;P3;P4;P5;BLL\nDt.;Geschichte LK;Phys.;L;Sozialk.;sprachl.\n", "1234567", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const test::ReadTable table = readTable(c.table);
        ASSERT_TRUE(table.readable) << table.error;
        // Several of these tables have no name column, so a pupil is counted for its choices
        // alone.
        ASSERT_EQ(table.pupils.size(), 1u);
        EXPECT_EQ(table.pupils[0].error, "");
        EXPECT_EQ(verdictDigits(table.pupils[0].result), c.verdicts);
        EXPECT_EQ(test::hintList(table.pupils[0].result), c.hints);
    }
}

// Titles, group headings and Excel's "sep=" line above the header, and the columns named as
// schools name them: the header is found, the lines above it are passed over and said, and the
// pupils keep the file's line numbers.
TEST(YearGroupReaderTest, FindsTheHeaderBelowTitlesAndUnderTheNamesSchoolsGiveItsColumns) {
    // One choice for all cases, so that every header form must lead to the same verdicts and
    // hints. The text ends in a line break; cases with further columns cut it off before they
    // append more cells.
    const std::string pupil = "Anna;12a;Deu;Eng;Mat;Bio;Ges;MN\n";
    static constexpr const char* kNames = "Name;Klasse;P1;P2;P3;P4;P5;BLL";
    struct Case {
        const char* what;
        std::string bytes;
        // Counted from 1 over all lines of the file, empty ones included. Where the header is
        // spread over two rows, this is the lower one.
        std::size_t headerLine;
        // Lines above the header that hold text but are no part of it. Empty rows and the "sep="
        // line are not listed. A group heading is listed when the row below names P1 to P5 itself,
        // as in the first case, but not when that row has only numbers and needs the heading to be
        // a header.
        std::vector<std::size_t> skipped;
        char separator;
        std::size_t pupilLine;
        // Joined by ";" whatever separator the file uses, so the tab case can use the default.
        // Cases that leave this field out get kNames; those whose header is worded differently
        // give their own text.
        const char* names = kNames;  // the header's cells, joined by ";"
    };
    // In a header of two rows the lower cell wins where it has text, and the upper one fills in
    // where it is empty: "Klasse" over "Kurs" gives "Kurs", and "BLL" over nothing stays "BLL".
    // The first case splits its literal after \xFC and \xE4 because the letters f and c that
    // follow would otherwise be read as further hex digits.
    const Case cases[] = {
        {"a title, an empty row and a group heading",
         "Kurswahl Abitur 2027 \x96 Stand 01.12.;;;;;;;\n;;;\n;;Pr\xFC"
         "fungsf\xE4"
         "cher;;;;;\nName;Klasse;P1;P2;P3;P4;P5;BLL\n" +
             pupil,
         4,
         {1, 3},
         ';',
         5},
        {"Excel's sep= line", "sep=;\r\nName;Klasse;P1;P2;P3;P4;P5;BLL\r\n" + pupil, 2, {}, ';', 3},
        {"sep= after the byte order mark, in capitals, naming a tab",
         "\xEF\xBB\xBFSEP="
         "\t\nName\tKlasse\tP1\tP2\tP3\tP4\tP5\tBLL\nAnna\t12a\tDeu\tEng\tMat\tBio\t"
         "Ges\tMN\n",
         2,
         {},
         '\t',
         3},
        {"PF1 to PF5",
         "Name;Klasse;PF1;pf 2;P.F.3;Pf4;PF5;bll\n" + pupil,
         1,
         {},
         ';',
         2,
         "Name;Klasse;PF1;pf 2;P.F.3;Pf4;PF5;bll"},
        {"two rows: the numbers under their group, below a title",
         "Gymnasium Musterstadt;;;;;;;\n;;;;;;;\n;;Prüfungsfächer;;;;;\n"
         "Name;Klasse;1;2;3;4;5;BLL\n" +
             pupil,
         4,
         {1},
         ';',
         5,
         "Name;Klasse;1;2;3;4;5;BLL"},
        {"two rows: numbers with dots under PF, the BLL named above only",
         ";;PF;;;;;BLL\nName;Klasse;1.;2.;3.;4.;5.;\n" + pupil,
         2,
         {},
         ';',
         3,
         "Name;Klasse;1.;2.;3.;4.;5.;BLL"},
        {"two rows merged: the names above, only the numbers below",
         "Name;Klasse;Prüfungsfächer;;;;;BLL;Bemerkung\n;;1;2;3;4;5;;\n" +
             pupil.substr(0, pupil.size() - 1) + ";krank\n",
         2,
         {},
         ';',
         3,
         "Name;Klasse;1;2;3;4;5;BLL;Bemerkung"},
        {"two rows merged, the lower row ended early, a column below named too",
         "Schule X\nName;Klasse;PF;;;;;BLL;;Bemerkung\n;Kurs;1;2;3;4;5\n" +
             pupil.substr(0, pupil.size() - 1) + ";;krank\n",
         3,
         {1},
         ';',
         4,
         "Name;Kurs;1;2;3;4;5;BLL;;Bemerkung"},
        {"1. Prüfungsfach and 1. PF",
         "Name;Klasse;1. Prüfungsfach;2. Pruefungsfach;3.PF;4. PF;5. Prüfungsfach;Besondere "
         "Lernleistung\n" +
             pupil,
         1,
         {},
         ';',
         2,
         "Name;Klasse;1. Prüfungsfach;2. Pruefungsfach;3.PF;4. PF;5. Prüfungsfach;Besondere "
         "Lernleistung"},
        {"Prüfungsfach 1 and Prüfungsfach P1, with remarks in brackets",
         "Name;Klasse;Prüfungsfach 1 (eA);Prüfungsfach P2 (eA);PRÜFUNGSFACH 3;Prüfungsfach P4;"
         "P5 (mündlich);BLL (freiwillig)\n" +
             pupil,
         1,
         {},
         ';',
         2,
         "Name;Klasse;Prüfungsfach 1 (eA);Prüfungsfach P2 (eA);PRÜFUNGSFACH 3;Prüfungsfach P4;"
         "P5 (mündlich);BLL (freiwillig)"},
        {"a title that a comma splits, the header under semicolons",
         "Abitur 2027, Stand Dezember\nName;Klasse;P1;P2;P3;P4;P5;BLL\n" + pupil,
         2,
         {1},
         ';',
         3},
        {"a title with a stray quote",
         "Liste \"vorl\u00e4ufig\nName;Klasse;P1;P2;P3;P4;P5;BLL\n" + pupil,
         2,
         {1},
         ';',
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ReadTable table = readTable(c.bytes);
        ASSERT_TRUE(table.readable) << table.error;
        // The header is dereferenced in the lines below, so the case has to stop here if there is
        // none.
        ASSERT_TRUE(table.header);
        EXPECT_EQ(table.header->line, c.headerLine);
        EXPECT_EQ(table.header->skippedLines, c.skipped);
        EXPECT_EQ(table.header->separator, c.separator);
        std::string names;
        for (const std::string& name : table.header->names) {
            // An empty name still gets its separator, so a column without a name shows as two
            // semicolons in a row, as in "BLL;;Bemerkung".
            names += (names.empty() ? "" : ";") + name;
        }
        EXPECT_EQ(names, c.names);
        ASSERT_EQ(table.pupils.size(), 1u);
        EXPECT_EQ(table.pupils[0].line, c.pupilLine);
        EXPECT_EQ(table.pupils[0].cells[0], "Anna");
        EXPECT_EQ(table.pupils[0].error, "");
        // Equal verdicts and hints in every case prove that P1 to P5 and the BLL were each found
        // in the right column, however they were named.
        EXPECT_EQ(verdictDigits(table.pupils[0].result), "1234567");
        EXPECT_EQ(test::hintList(table.pupils[0].result), "Mat, Nat");
        expectSameInPieces(c.bytes, table);
    }
    // From here on the header is built by hand, without the reader, to check the wording alone:
    // nothing for no skipped line, the singular for one, and for several the plural with commas
    // and "und" before the last.
    Header header;
    header.line = 4;
    EXPECT_EQ(message::skippedLines(header), "");
    header.skippedLines = {2};
    EXPECT_EQ(message::skippedLines(header),
              "Die Zeile 2 vor der Kopfzeile (Zeile 4) wurde übergangen.");
    header.skippedLines = {1, 2, 3};
    EXPECT_EQ(message::skippedLines(header),
              "Die Zeilen 1, 2 und 3 vor der Kopfzeile (Zeile 4) wurden übergangen.");
}

// Separators, quoting, line breaks and encodings as spreadsheets write them.
TEST(YearGroupReaderTest, ReadsTheCellsAsSpreadsheetsWriteThem) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::vector<std::string>> cells;  // of each pupil
        std::vector<std::size_t> lines;
    };
    // The expected cells are UTF-8 whatever the file's encoding: in the last case the byte 0x80
    // arrives as the euro sign. A quote opens a quoted cell only at the cell's start, so Ben "B"
    // keeps its quotes, while a doubled quote within a quoted cell becomes one.
    const Case cases[] = {
        {"comma, CRLF",
         "Name,P1,P2,P3,P4,P5\r\n\"Meier, Anna\",Deu,,,,\r\n",
         {{"Meier, Anna", "Deu", "", "", "", ""}},
         {2}},
        {"tab, lone CR",
         "Name\tP1\tP2\tP3\tP4\tP5\rAnna\tDeu\r\rBen\t\t\t\t\tGes",
         {{"Anna", "Deu", "", "", "", ""}, {"Ben", "", "", "", "", "Ges"}},
         {2, 4}},
        {"quotes and a line break in a cell",
         "Name;Bemerkung;P1;P2;P3;P4;P5\n\"Anna \"\"Ann\"\"\";\"zwei\nZeilen\";Deu;;;;\n"
         "Ben \"B\";;;;;;Ges\n",
         {{"Anna \"Ann\"", "zwei\nZeilen", "Deu", "", "", "", ""},
          {"Ben \"B\"", "", "", "", "", "", "Ges"}},
         {2, 4}},
        {"empty rows passed over, fewer cells padded",
         "\n;;\nName;P1;P2;P3;P4;P5\n;;;;;\n\nAnna;Deu\n",
         {{"Anna", "Deu", "", "", "", ""}},
         {6}},
        {"UTF-8 with byte order mark",
         "\xEF\xBB\xBFSchüler;P1;P2;P3;P4;P5\nJörg;Deu;;;;\n",
         {{"Jörg", "Deu", "", "", "", ""}},
         {2}},
        {"Windows-1252",
         "Sch\xFCler;P1;P2;P3;P4;P5\nJ\xF6rg \x80;Franz\xF6sisch;;;;\n",
         {{"Jörg €", "Französisch", "", "", "", ""}},
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ReadTable table = readTable(c.bytes);
        ASSERT_TRUE(table.readable) << table.error;
        ASSERT_EQ(table.pupils.size(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            // Whole rows are compared, so the padding is checked as well: "Anna;Deu" under six
            // columns must give six cells, the last four empty.
            EXPECT_EQ(table.pupils[i].cells, c.cells[i]);
            EXPECT_EQ(table.pupils[i].line, c.lines[i]);
            EXPECT_EQ(table.pupils[i].error, "");
        }
        expectSameInPieces(c.bytes, table);
    }
}

// The first line that is not plain ASCII decides the encoding; a later line that only the other
// encoding reads is shown as that one reads it, as an error of its line.
TEST(YearGroupReaderTest, ALineInTheOtherEncodingIsAnErrorOfThatLine) {
    struct Case {
        const char* what;
        std::string bytes;
        // The first cell of the second pupil as it reads in the encoding its line really has.
        const char* name;
        const char* error;
    };
    // The second case needs a character like Á, whose UTF-8 bytes are 0xC3 0x81. Since 0x81 is
    // unassigned in Windows-1252, the line can only be UTF-8. With ä, whose bytes 0xC3 0xA4 are
    // both valid in Windows-1252, the line would be readable either way and no longer fit the
    // case.
    const Case cases[] = {
        {"Windows-1252 in UTF-8", "Name;P1;P2;P3;P4;P5\nJörg;Deu;;;;\nM\xFCller;Deu;;;;\n",
         "Müller",
         "Zeile 3: Die Zeile ist nicht wie die übrige Datei in UTF-8 geschrieben, sondern in "
         "Windows-1252."},
        {"UTF-8 in Windows-1252", "Name;P1;P2;P3;P4;P5\nJ\xF6rg;Deu;;;;\n\xC3\x81gnes;Deu;;;;\n",
         "Ágnes",
         "Zeile 3: Die Zeile ist nicht wie die übrige Datei in Windows-1252 geschrieben, sondern "
         "in UTF-8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ReadTable table = readTable(c.bytes);
        ASSERT_TRUE(table.readable) << table.error;
        ASSERT_EQ(table.pupils.size(), 2u);
        EXPECT_EQ(table.pupils[0].error, "");
        EXPECT_EQ(table.pupils[1].cells[0], c.name);
        EXPECT_EQ(table.pupils[1].error, c.error);
    }
}

// The reader keeps what it made of the choices last read: each line still gets the verdicts and
// the errors of its own cells, whatever lines came before it, as it would alone in a file.
TEST(YearGroupReaderTest, EachLineGetsTheVerdictsOfItsOwnChoice) {
    // Neighbouring lines differ in ways that a careless comparison of choices would miss. Anna and
    // Ben give the same text once their cells are joined without boundaries, but Ges is P5 for one
    // and the BLL for the other. David repeats Anna's choice and adds an error that belongs to his
    // line, and Jonas writes Clara's choice with quotes around one cell.
    const char* const lines[] = {
        "Anna;Deu;Spr;Mat;Nat;Ges;",
        "Ben;Deu;Spr;Mat;Nat;;Ges",  // the same names, another split
        "Clara;Deu;Spr;Mat;Nat;Ges;MN",
        "David;Deu;Spr;Mat;Nat;Ges;;Rest",  // a known choice with an error of the line
        "Emma;Deu;Englich;Mat;Nat;Ges;",
        "Finn;Deu;Spr;Mat;Nat; Ges;",
        "Greta;\"Deu\"x;Spr;Mat;Nat;Ges;",
        "Hanna;Deu;Spr;Mat",        // fewer cells than the header
        "Ida;Deu;Spr;Mat;Nat;Ges",  // no BLL cell
        "Jonas;Deu;Spr;\"Mat\";Nat;Ges;MN",
        "Karl",  // no choice cell at all
    };
    std::string all = kHeader;
    // In the first round the choices are new; in the later two each has been seen before, and
    // Anna's line now follows Karl's instead of the header.
    for (int round = 0; round < 3; ++round) {
        for (const char* line : lines) {
            all += std::string(line) + "\n";
        }
    }
    const test::ReadTable table = readTable(all);
    ASSERT_TRUE(table.readable) << table.error;
    ASSERT_EQ(table.pupils.size(), 3 * std::size(lines));
    for (std::size_t i = 0; i < table.pupils.size(); ++i) {
        // The rounds repeat the list in order, so the remainder gives the source line: pupil 11 is
        // Anna again.
        const char* const line = lines[i % std::size(lines)];
        SCOPED_TRACE(line);
        // The reference: the same line as the only one under the header, with no earlier line to
        // influence it.
        const test::ReadTable alone = readTable(kHeader + line + "\n");
        ASSERT_EQ(alone.pupils.size(), 1u);
        EXPECT_EQ(table.pupils[i].problems, alone.pupils[0].problems);
        EXPECT_EQ(table.pupils[i].result, alone.pupils[0].result);
    }
}

}  // namespace
}  // namespace abitur::batch
