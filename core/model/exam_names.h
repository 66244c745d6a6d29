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

inline constexpr std::size_t kExamSlots = 5;  // P1 to P5

// The slot's name in the table and the window: "P1" to "P5", and "BLL" for kExamSlots (the BLL
// where it stands beside the slots: a column of a table, a message's column).
// Precondition: slot <= kExamSlots.
std::string_view slotName(std::size_t slot);

// The kinds of exam, each over its slots, and how each text names it: after its slots for screen
// readers, over its slots in the exams per subject, and as the rule that asks for them.
struct SlotKind {
    std::size_t first;  // the first slot, from 0
    std::size_t count;
    std::string_view spoken;   // "schriftliche Prüfungen auf erhöhtem Anforderungsniveau"
    std::string_view heading;  // "erhöhtes Niveau, schriftlich"
    std::string_view rule;     // "Beide Prüfungen auf erhöhtem Niveau gewählt"
};
inline constexpr std::array<SlotKind, 3> kSlotKinds{{
    {0, 2, "schriftliche Prüfungen auf erhöhtem Anforderungsniveau", "erhöhtes Niveau, schriftlich",
     "Beide Prüfungen auf erhöhtem Niveau gewählt"},
    {2, 2, "schriftliche Prüfungen auf grundlegendem Anforderungsniveau",
     "grundlegendes Niveau, schriftlich",
     "Beide schriftlichen Prüfungen auf grundlegendem Niveau gewählt"},
    {4, 1, "mündliche Prüfung auf grundlegendem Anforderungsniveau", "mündlich",
     "Mündliche Prüfung gewählt"},
}};

// The kind's slots by name: "P1 und P2", "P5".
std::string slotsOf(const SlotKind& kind);

// A text between German quotation marks: „text“.
std::string quoted(std::string_view text);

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

}  // namespace abitur
