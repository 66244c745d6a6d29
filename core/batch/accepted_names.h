// The names a year group's table may give a subject or a field: the window's captions, the
// subjects behind them by full German name and usual abbreviations, and the fields of the special
// learning achievement; and the names its header may give the choice columns. Written once here;
// the README and the command's --namen list them, and a test holds the README and this equal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "choice_matrix.h"
#include "year_group.h"

namespace abitur::batch {

// A subject that a cell of P1 to P5 may name.
struct Subject {
    std::string_view name;  // full German name, as messages and the README give it
    SubjectColumn column;   // its column of the choice matrix, Deu to wpflSocial
    // Other spellings: the window's caption, abbreviations, variants. Empty ones end the list.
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

inline constexpr std::size_t kSubjectCount = 25;
extern const std::array<Subject, kSubjectCount> kSubjects;

// A field that a cell of BLL may name, besides any subject of kSubjects (which stands for its
// field). The long names may end in "e", "es" or "en" and be followed by "Aufgabenfeld".
struct FieldNames {
    ExamField field;
    std::array<std::string_view, 2> longNames;
    std::array<std::string_view, 2> shortNames;
};
extern const std::array<FieldNames, 3> kFieldNames;

// The subject a cell names, by any of its names, in any case; ä, ö, ü and ß may be written as
// ae, oe, ue and ss; blanks around the name and runs of blanks inside it do not count. nullptr
// when the text names no subject.
const Subject* findSubject(std::string_view cell);

// The field a cell of BLL names: by a field name or by a subject. nullopt when it names neither.
std::optional<ExamField> findField(std::string_view cell);

// The accepted name that comes closest to the text (fewest letters changed, compared as
// findSubject compares): among the subjects' names, and with fields also the fields' names.
std::string_view nearestName(std::string_view cell, bool fields);

// The names a header cell may give the column of a slot, as schools write them: '#' stands for
// the slot's number, 1 to 5. Compared in any case, with ä, ö, ü and ß also written out, without
// blanks and dots, and without a remark in brackets at the end ("P1 (eA)", "P5 (mündlich)").
inline constexpr std::array<std::string_view, 6> kSlotColumnNames{
    "P#", "PF#", "#. PF", "#. Prüfungsfach", "Prüfungsfach #", "Prüfungsfach P#"};
// The names of the BLL's column, compared alike.
inline constexpr std::array<std::string_view, 2> kBllColumnNames{"BLL", "besondere Lernleistung"};

// What choiceColumnNamed gives for the BLL's column, and for a column that holds no choice.
inline constexpr std::size_t kBllColumnName = kExamSlots;
inline constexpr std::size_t kNoChoiceColumn = kExamSlots + 1;

// The choice column a header cell names: 0-4 for P1 to P5, kBllColumnName or kNoChoiceColumn.
std::size_t choiceColumnNamed(std::string_view cell);

}  // namespace abitur::batch
