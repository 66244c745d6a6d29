// The German names of the subjects, the fields and the rules, each written once. The screen
// readers' names of the window's controls, the sentence spoken after a click, the names a year
// group's table may use and the reports' headings are all drawn from here. The window's own
// captions stay in its layout table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "choice_matrix.h"

namespace abitur {

// A subject that a pupil may be examined in.
struct Subject {
    std::string_view name;  // full German name, as messages and the README give it
    SubjectColumn column;   // its column of the choice matrix, Deu to wpflSocial
    // Other spellings, as a list with ", " between them: the short name first (for the subject
    // of each of the columns Deu, Spr, Mat, Nat and Ges, the window's caption of that column),
    // then the usual short forms of schools and other variants.
    std::string_view otherNames;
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
inline constexpr std::size_t kSubjectCount = 26;
extern const std::array<Subject, kSubjectCount> kSubjects;

// The names of a list written as otherNames is, one by one.
std::vector<std::string_view> otherNames(std::string_view list);
std::vector<std::string_view> otherNames(const Subject& subject);

// A short form that schools use for two subjects of different columns, or for one of them and a
// subject without a column, so that it names none.
struct AmbiguousName {
    std::string_view name;
    // Full names of a subject of kSubjects and of another one or of kSubjectsWithoutColumn.
    std::array<std::string_view, 2> subjects;
};
extern const std::array<AmbiguousName, 4> kAmbiguousNames;

// Subjects of the upper school for which the window has no column: by name and short forms (a
// list as Subject::otherNames is).
struct SubjectWithoutColumn {
    std::string_view name;
    std::string_view otherNames;
};
extern const std::array<SubjectWithoutColumn, 4> kSubjectsWithoutColumn;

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

// What a rule lacks while it is not met, in few words, as the year group's reports say it after
// "offen: ": "P5 fehlt", "kein Fach des gesellschaftswissenschaftlichen Aufgabenfelds". A slot
// rule's phrase names all its slots ("P1 und P2 fehlen"); appendOpenRules names only the empty
// ones. Precondition: rule < kRuleCount.
std::string_view openRulePhrase(std::size_t rule);

}  // namespace abitur
