// The German names of the subjects, the fields and the rules, each written once. The screen
// readers' names of the window's controls, the sentence spoken after a click, the names a year
// group's table may use and the reports' headings are all drawn from here. The window's own
// captions stay in its layout table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "choice_matrix.h"

namespace abitur {

// A subject that a pupil may be examined in.
struct Subject {
    std::string_view name;  // full German name, as messages and the README give it
    SubjectColumn column;   // its column of the choice matrix, Deu to wpflSocial
    // Other spellings: the short name first (for the subject of each of the columns Deu, Spr,
    // Mat, Nat and Ges, the window's caption of that column), then abbreviations and variants.
    // Empty ones end the list.
    std::array<std::string_view, 4> otherNames;
    // The window's "Spr" and "Nat" name no particular language or science: two of them are
    // never "the same subject twice", as in the window, where P5 may repeat them.
    bool anyOfItsKind = false;
};

// Only P5 offers the further subjects of the three fields.
constexpr bool oralOnly(const Subject& subject) {
    return subject.column == wpflLiterary || subject.column == wpflScience ||
           subject.column == wpflSocial;
}

// Every subject; the first of each column is the one that the column's buttons name.
inline constexpr std::size_t kSubjectCount = 25;
extern const std::array<Subject, kSubjectCount> kSubjects;

// A field's names. The first long name is an adjective ("gesellschaftswissenschaftlich"): with
// "es Aufgabenfeld" it names the field in the window's texts.
struct FieldNames {
    ExamField field;
    std::array<std::string_view, 2> longNames;
    std::array<std::string_view, 2> shortNames;
};
extern const std::array<FieldNames, 3> kFieldNames;

// The subject of a column as screen readers hear it: "Deutsch", "Wahlpflichtfach Informatik".
// Precondition: column < bllSocial.
std::string_view spokenColumnName(SubjectColumn column);

// The short name of the subject of a column, as the window's hints give it: "Deu", "Mat".
// Precondition: column is Deu, Spr, Mat, Nat or Ges.
std::string_view shortColumnName(SubjectColumn column);

// "gesellschaftswissenschaftliches Aufgabenfeld", with a capital first letter when `capital`.
std::string_view spokenFieldName(ExamField field, bool capital);

// The German name of a rule, as its verdict pictures and the reports name it ("Mündliche
// Prüfung gewählt"). Precondition: rule < kRuleCount (the order of kRuleVerdicts).
std::string_view ruleName(std::size_t rule);

}  // namespace abitur
