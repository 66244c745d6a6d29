// The names a table may give subjects and fields: every spelling of the table found in any case,
// none naming two things, the nearest name offered for a slip, and the README listing them all.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "accepted_names.h"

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
        for (std::string_view other : subject.otherNames) {
            if (!other.empty()) {
                spellings.push_back(other);
            }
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

TEST(AcceptedNamesTest, UmlautsMayBeWrittenOutAndBlanksDoNotCount) {
    const std::pair<const char*, const char*> cases[] = {
        {"FRANZÖSISCH", "Französisch"},
        {"Franzoesisch", "Französisch"},
        {"evangelische\u00A0  Religion", "Evangelische Religion"},
        {"Katholischer   Religionsunterricht", "Katholische Religion"},
        {"GEOGRAPHIE", "Geografie"},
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
        {"Psychologie", ExamField::socialField},
    };
    for (const auto& [cell, field] : cases) {
        EXPECT_EQ(findField(cell), field) << cell;
        EXPECT_EQ(findSubject(cell) == nullptr, std::string_view(cell) != "Psychologie") << cell;
    }
}

TEST(AcceptedNamesTest, WhatNamesNothingGetsTheNearestName) {
    struct Case {
        const char* cell;
        bool fields;
        const char* nearest;
    };
    const Case cases[] = {
        {"Englich", false, "Englisch"},
        {"mathematk", false, "Mathematik"},
        {"Infromatik", false, "Informatik"},
        {"Sozialkunde LK", false, "Sozialkunde"},
        {"gesellschaftswissenschaftlch", true, "gesellschaftswissenschaftlich"},
        {"mathematisch-naturwissenschaftlich", false, "Naturwissenschaft"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findSubject(c.cell), nullptr) << c.cell;
        EXPECT_EQ(nearestName(c.cell, c.fields), c.nearest) << c.cell;
    }
    for (const char* cell : {"wpfl", "Sport", "", "Deutsch Leistungskurs", "Aufgabenfeld"}) {
        EXPECT_EQ(findSubject(cell), nullptr) << cell;
        EXPECT_FALSE(findField(cell)) << cell;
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
    for (const Subject& subject : kSubjects) {
        std::string row = "| " + std::string(subject.name) + " | ";
        for (std::size_t i = 0; i < subject.otherNames.size() && !subject.otherNames[i].empty();
             ++i) {
            row += (i == 0 ? "" : ", ") + std::string(subject.otherNames[i]);
        }
        EXPECT_NE(readme.find(row + " |"), std::string::npos) << "README lacks the row " << row;
    }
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
