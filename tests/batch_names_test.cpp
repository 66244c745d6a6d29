// The names a table may give subjects and fields: every spelling of the table found in any case,
// none naming two things, the nearest name offered for a slip, and the README listing them all.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "column_names.h"
#include "name_folding.h"
#include "name_lookup.h"

namespace abitur::batch {
namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return out;
}

TEST(AcceptedNamesTest, EverySpellingNamesItsSubjectInAnyCaseAndNoOtherOne) {
    std::map<std::string, const Subject*> named;
    for (const Subject& subject : kSubjects) {
        EXPECT_TRUE(subject.column >= 0 && subject.column <= 7 && subject.column != 8);
        std::vector<std::string_view> spellings{subject.name};
        for (std::string_view other : otherNames(subject)) {
            spellings.push_back(other);
        }
        for (std::string_view spelling : spellings) {
            SCOPED_TRACE(std::string(spelling));
            EXPECT_EQ(findSubject(spelling), &subject);
            EXPECT_EQ(findSubject(upper(spelling)), &subject);
            EXPECT_EQ(findSubject(" \t" + std::string(spelling) + " "), &subject);
            EXPECT_EQ(findField(spelling), fieldOf(subject.column)) << "a subject names its field";
            const auto [where, fresh] = named.emplace(upper(spelling), &subject);
            EXPECT_TRUE(fresh) << "also names " << where->second->name;
        }
    }
}

TEST(AcceptedNamesTest, NamesAsSchoolsWriteThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"FRANZÖSISCH", "Französisch"},
        {"Franzoesisch", "Französisch"},
        {"evangelische\u00A0  Religion", "Evangelische Religion"},
        {"Katholischer   Religionsunterricht", "Katholische Religion"},
        {"GEOGRAPHIE", "Geografie"},
        // Dots and blanks do not count.
        {"Gesch.", "Geschichte"},
        {"Ev. Religion", "Evangelische Religion"},
        {"ev.Religion", "Evangelische Religion"},
        {"evang. Religionslehre", "Evangelische Religion"},
        {"kath. Religion", "Katholische Religion"},
        {"M a", "Mathematik"},
        // Religion alone, and the short forms of both.
        {"Religion", "Religion"},
        {"Religionslehre", "Religion"},
        {"Re", "Religion"},
        {"eR", "Evangelische Religion"},
        {"kR", "Katholische Religion"},
        {"Erdkunde", "Geografie"},
        {"Ek", "Geografie"},
        // The usual one-letter forms, and "Dt".
        {"D", "Deutsch"},
        {"Dt.", "Deutsch"},
        {"e", "Englisch"},
        {"M", "Mathematik"},
        {"F", "Französisch"},
        {"L", "Latein"},
        // Notes on the exam's level or form, in parentheses or as a word of their own.
        {"Deutsch (eA)", "Deutsch"},
        {"Englisch (eA)", "Englisch"},
        {"Ma gA", "Mathematik"},
        {"LK Physik", "Physik"},
        {"Sozialkunde LK", "Sozialkunde"},
        {"Deutsch Leistungskurs", "Deutsch"},
        {"Bio (schriftl.)", "Biologie"},
        {"Geschichte mündl.", "Geschichte"},
        {"Ethik (mdl.)", "Ethik"},
        // A religion with its confession before or after it.
        {"ev. Re", "Evangelische Religion"},
        {"kath. Re", "Katholische Religion"},
        {"Religion (ev.)", "Evangelische Religion"},
        {"Re (kath.)", "Katholische Religion"},
        {"Religionslehre evangelisch", "Evangelische Religion"},
        {"Katholische Rel. (eA)", "Katholische Religion"},
        {"Ev. Religion (ev.)", "Evangelische Religion"},
        // Abbreviations with a dot after three letters or more.
        {"Dt.", "Deutsch"},
        {"Engl.", "Englisch"},
        {"Phys.", "Physik"},
        {"Biol.", "Biologie"},
        {"Geogr.", "Geografie"},
        {"Sozialk.", "Sozialkunde"},
        {"Inform.", "Informatik"},
        {"Chem. (eA)", "Chemie"},
        {"Kath.", "Katholische Religion"},
    };
    for (const auto& [cell, subject] : cases) {
        ASSERT_NE(findSubject(cell), nullptr) << cell;
        EXPECT_EQ(findSubject(cell)->name, subject) << cell;
    }
}

TEST(AcceptedNamesTest, FieldsByTheirNamesWithEndingsAndShortForms) {
    const std::pair<const char*, ExamField> cases[] = {
        {"literarisch-sprachlich-künstlerisch", ExamField::literaryField},
        {"Sprachlich-literarisch-künstlerisches Aufgabenfeld", ExamField::literaryField},
        {"literarisch-sprachlich-kuenstlerischen Aufgabenfeld", ExamField::literaryField},
        {"lsk", ExamField::literaryField},
        {"mathematisch-naturwissenschaftlich-technisches", ExamField::scienceField},
        {"MN", ExamField::scienceField},
        {"MNT", ExamField::scienceField},
        {"Gesellschaftswissenschaftliches Aufgabenfeld", ExamField::socialField},
        {"GW", ExamField::socialField},
        // The words of a field's name by a beginning of four letters or more, inflected, in the
        // plural, with "Aufgabenfeld".
        {"sprachlich", ExamField::literaryField},
        {"sprachl.", ExamField::literaryField},
        {"Lit.", ExamField::literaryField},
        {"Sprachen", ExamField::literaryField},
        {"künstl.-lit.", ExamField::literaryField},
        {"math.-nat.", ExamField::scienceField},
        {"Math.-nat. Aufgabenfeld", ExamField::scienceField},
        {"Naturwissenschaften", ExamField::scienceField},
        {"naturwiss./techn.", ExamField::scienceField},
        {"gesellschaftswiss.", ExamField::socialField},
        {"Gesellschaftswissenschaften", ExamField::socialField},
    };
    for (const auto& [cell, field] : cases) {
        EXPECT_EQ(findField(cell), field) << cell;
        EXPECT_EQ(findSubject(cell), nullptr) << cell;
    }
    // A subject stands for its field, in any form the subjects' rules read.
    const std::pair<const char*, ExamField> subjects[] = {
        {"Psychologie", ExamField::socialField},
        {"Biol.", ExamField::scienceField},
        {"ev. Re", ExamField::socialField},
        {"Deutsch (eA)", ExamField::literaryField},
    };
    for (const auto& [cell, field] : subjects) {
        EXPECT_EQ(findField(cell), field) << cell;
        EXPECT_NE(findSubject(cell), nullptr) << cell;
    }
    // Parts of two fields, a part that begins no field's word, only three letters.
    for (const char* cell : {"math.-sprachl.", "math.-Kunst", "lit", "Technik"}) {
        EXPECT_FALSE(findField(cell)) << cell;
    }
}

// A slip is offered its name only when that is plainly meant; a short form never gets another
// subject's name, and what could mean two subjects or has no column is told as such.
TEST(AcceptedNamesTest, WhatNamesNothingIsExplained) {
    using Kind = UnknownName::Kind;
    struct Case {
        const char* cell;
        bool fields;
        Kind kind;
        const char* name;
    };
    const Case cases[] = {
        {"Englich", false, Kind::slip, "Englisch"},
        {"mathematk", false, Kind::slip, "Mathematik"},
        {"Infromatik", false, Kind::slip, "Informatik"},
        {"gesellschaftswissenschaftlch", true, Kind::slip, "gesellschaftswissenschaftlich"},
        {"ev. Deutsch", false, Kind::slip, "Deutsch"},
        // Too far from any name for its length, or as near to two subjects.
        {"mathematisch-naturwissenschaftlich", false, Kind::unknown, ""},
        {"Rlg", false, Kind::unknown, ""},
        {"Kunts", false, Kind::unknown, ""},
        {"Wahlpflicht", false, Kind::unknown, ""},
        // A remark in parentheses that is no note, and parentheses that do not pair.
        {"Deutsch (Frau Meier)", false, Kind::unknown, ""},
        {"Deutsch (eA", false, Kind::unknown, ""},
        {"Religion (ev.) (kath.)", false, Kind::unknown, ""},
        {"Sport", false, Kind::withoutColumn, "Sport"},
        {"Sport (mdl.)", false, Kind::withoutColumn, "Sport"},
        {"Spor.", false, Kind::withoutColumn, "Sport"},
        {"DS", true, Kind::withoutColumn, "Darstellendes Spiel"},
        {"Gk", false, Kind::ambiguous, "Altgriechisch"},
        {"r", true, Kind::ambiguous, "Russisch"},
        // Spanisch or Sport: never guessed.
        {"Sp", false, Kind::ambiguous, "Spanisch"},
        {"Sp gA", true, Kind::ambiguous, "Spanisch"},
        // Only that there is a BLL.
        {"ja", true, Kind::presenceOnly, ""},
        {"X", true, Kind::presenceOnly, ""},
        {"✓", true, Kind::presenceOnly, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findSubject(c.cell), nullptr) << c.cell;
        const UnknownName why = explainUnknownName(c.cell, c.fields);
        EXPECT_EQ(why.kind, c.kind) << c.cell;
        EXPECT_EQ(why.name, c.name) << c.cell;
    }
    for (const char* cell : {"wpfl", "Sport", "", "Aufgabenfeld", "Gk", "Sp", "ja", "eA", "ev."}) {
        EXPECT_EQ(findSubject(cell), nullptr) << cell;
        EXPECT_FALSE(findField(cell)) << cell;
    }
}

// Screen readers hear a wpfl column as the choice of its subjects, each once.
TEST(AcceptedNamesTest, TheWpflColumnsAreSpokenAsTheirSubjects) {
    EXPECT_EQ(spokenColumnName(wpflLiterary), "Wahlpflichtfach Musik oder Kunst");
    EXPECT_EQ(spokenColumnName(wpflScience), "Wahlpflichtfach Informatik");
    EXPECT_EQ(spokenColumnName(wpflSocial),
              "Wahlpflichtfach Geografie, Sozialkunde, Ethik, Religion, Psychologie, Rechtskunde "
              "oder Wirtschaftslehre");
    EXPECT_EQ(spokenColumnName(Spr), "Fremdsprache");
}

// A short form is listed as ambiguous only for a known subject and another one of a different
// column, or one that cannot be an exam subject.
TEST(AcceptedNamesTest, AmbiguousShortFormsNameSubjectsOfDifferentColumns) {
    for (const AmbiguousName& name : kAmbiguousNames) {
        const Subject* first = findSubject(name.subjects[0]);
        const Subject* second = findSubject(name.subjects[1]);
        ASSERT_NE(first, nullptr) << name.name;
        if (second == nullptr) {
            EXPECT_EQ(explainUnknownName(name.subjects[1], false).kind,
                      UnknownName::Kind::withoutColumn)
                << name.name;
        } else {
            EXPECT_NE(first->column, second->column) << name.name;
        }
    }
}

// Every beginning of three letters or more of every name, with a dot, reads as the one subject
// whose names begin so, and as none where two subjects' names do; a beginning that is itself a
// name keeps its meaning.
TEST(AcceptedNamesTest, AnAbbreviationWithADotIsTheOneSubjectBeginningSo) {
    std::map<std::string, std::set<std::string_view>> begun;  // beginning: the subjects
    std::set<std::string> names;
    for (const Subject& subject : kSubjects) {
        std::vector<std::string_view> spellings = otherNames(subject);
        spellings.push_back(subject.name);
        for (std::string_view spelling : spellings) {
            const std::string key = nameKey(spelling);
            names.insert(key);
            for (std::size_t n = 3; n <= key.size(); ++n) {
                begun[key.substr(0, n)].insert(subject.name);
            }
        }
    }
    for (const auto& [beginning, subjects] : begun) {
        const std::string cell = upper(beginning) + ".";
        SCOPED_TRACE(cell);
        if (names.contains(beginning)) {
            continue;
        }
        const Subject* found = findSubject(cell);
        if (subjects.size() == 1) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, *subjects.begin());
        } else {
            EXPECT_EQ(found, nullptr) << "read as " << found->name;
            EXPECT_EQ(explainUnknownName(cell, false).kind, UnknownName::Kind::ambiguous);
        }
    }
}

// The names schools give the choice columns, in the forms their spreadsheets write them; other
// columns identify the pupil.
TEST(AcceptedNamesTest, HeaderCellsNameTheChoiceColumnsAsSchoolsNameThem) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"P1", 0},
        {" p5 ", 4},
        {"PF2", 1},
        {"pf 3", 2},
        {"P.F.4", 3},
        {"1. PF", 0},
        {"2.PF", 1},
        {"3. Prüfungsfach", 2},
        {"4. Pruefungsfach", 3},
        {"PRÜFUNGSFACH 5", 4},
        {"Prüfungsfach P2", 1},
        {"P1 (eA)", 0},
        {"P5 (mündl.)", 4},
        {"Prüfungsfach 3 (gA)", 2},
        {"BLL", kBllColumnName},
        {"B.L.L.", kBllColumnName},
        {"Besondere Lernleistung", kBllColumnName},
        {"besondere Lernleistung (freiwillig)", kBllColumnName},
        {"P6", kNoChoiceColumn},
        {"P0", kNoChoiceColumn},
        {"P12", kNoChoiceColumn},
        {"Prüfungsfächer", kNoChoiceColumn},
        {"Name", kNoChoiceColumn},
        {"(P1)", kNoChoiceColumn},
        {"P1 Deutsch", kNoChoiceColumn},
        {"", kNoChoiceColumn},
    };
    for (const auto& [cell, column] : cases) {
        EXPECT_EQ(choiceColumnNamed(cell), column) << cell;
    }
}

#ifdef ABITURWAHL_README
// The README's table of names is the core's: one row per subject, "| Name | other names |".
TEST(AcceptedNamesTest, TheReadmeListsExactlyTheseNames) {
    std::ifstream file(ABITURWAHL_README);
    ASSERT_TRUE(file) << ABITURWAHL_README;
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    // The table of subjects, row by row, both ways: each subject with its other names, its field
    // and "nur P5" where only P5 offers it, and no row besides.
    std::vector<std::string> rows;
    const std::size_t head = readme.find("| Fach | auch | Aufgabenfeld |\n| --- | --- | --- |\n");
    ASSERT_NE(head, std::string::npos) << "README lacks the table of subjects";
    std::istringstream table(readme.substr(readme.find('\n', readme.find('\n', head) + 1) + 1));
    for (std::string line; std::getline(table, line) && line.starts_with("| ");) {
        rows.push_back(line);
    }
    std::vector<std::string> expected;
    for (const Subject& subject : kSubjects) {
        expected.push_back(
            "| " + std::string(subject.name) + " | " + std::string(subject.otherNames) + " | " +
            std::string(kFieldNames[std::size_t(fieldOf(subject.column))].longNames[0]) +
            (oralOnly(subject) ? ", nur P5" : "") + " |");
    }
    EXPECT_EQ(rows, expected);
    for (const FieldNames& names : kFieldNames) {
        for (const auto& list : {names.longNames, names.shortNames}) {
            for (std::string_view name : list) {
                EXPECT_TRUE(name.empty() ||
                            readme.find("`" + std::string(name) + "`") != std::string::npos)
                    << "README lacks the field name " << name;
            }
        }
    }
    for (const auto& names : {std::span<const std::string_view>(kSlotColumnNames),
                              std::span<const std::string_view>(kBllColumnNames)}) {
        for (std::string_view name : names) {
            EXPECT_NE(readme.find("`" + std::string(name) + "`"), std::string::npos)
                << "README lacks the column name " << name;
        }
    }
}
#endif

}  // namespace
}  // namespace abitur::batch
