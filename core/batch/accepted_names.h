// Finding what a year group's table names: a subject or a field in a cell, by any of the names
// that the model's table (exam_names.h) gives it, and the choice columns by the names its header
// may give them, written here. The README and the command's --namen list them all, and a test
// holds the README and these tables equal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "choice_matrix.h"
#include "exam_names.h"
#include "year_group.h"

namespace abitur::batch {

// The subject a cell names, by any of its names, in any case; ä, ö, ü and ß may be written as
// ae, oe, ue and ss; blanks and dots do not count ("Gesch.", "Ev. Religion"). nullptr when the
// text names no subject.
const Subject* findSubject(std::string_view cell);

// The field a cell of BLL names: by a field name or by a subject. nullopt when it names neither.
std::optional<ExamField> findField(std::string_view cell);

// The accepted name that the text is plainly a slip of, compared as findSubject compares: among
// the subjects' names, and with fields also the fields' names. It is offered only when few
// letters are changed for the length of the text (at most one in four) and no name of another
// subject or field comes as near; so a short form is never taken for another name. Empty when
// no name is so near.
std::string_view nearestName(std::string_view cell, bool fields);

// Why a cell that names no subject (with fields: no subject and no field) is not read.
struct UnknownName {
    enum class Kind : uint8_t {
        unknown,        // nothing known comes near
        slip,           // name: the accepted name it is plainly a slip of
        ambiguous,      // a short form of two subjects of different columns: name and other
        withoutColumn,  // name: a subject for which the window has no column
    } kind = Kind::unknown;
    std::string_view name;
    std::string_view other;
};
UnknownName explainUnknownName(std::string_view cell, bool fields);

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
