// The names a year group's header may give the choice columns, as schools write them. The
// README and the command's --namen list them, and a test holds the README and this table equal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "year_group.h"

namespace abitur::batch {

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

// A header of two rows names the slots' columns by their numbers alone ("1" to "5", "1." to
// "5."), under a row that names their group in the first of them, as a spreadsheet writes a
// merged cell, by one of these names (compared alike).
inline constexpr std::array<std::string_view, 4> kSlotGroupNames{"Prüfungsfächer", "Prüfungsfach",
                                                                 "Abiturprüfungsfächer", "PF"};

// The slot, 0-4, that a header cell names by its number alone; kNoChoiceColumn for none.
std::size_t slotNumbered(std::string_view cell);

// Whether a cell names the group of the slots' columns.
bool namesSlotGroup(std::string_view cell);

// How a column of the file identifies the pupil.
enum class Identity : uint8_t {
    none,    // the column does not identify
    name,    // a name of the pupil
    group,   // the pupil's class, course or tutor group
    number,  // a running number
    other,   // the first other column of a file whose columns name none of these
};

// The names of columns that identify the pupil, as schools name them, compared as the choice
// columns' names are; each under its identity.
struct IdentityNames {
    Identity identity;
    std::array<std::string_view, 5> names;  // unused places empty
};
inline constexpr std::array<IdentityNames, 3> kIdentityColumnNames{{
    {Identity::name, {"Name", "Nachname", "Vorname"}},
    {Identity::group, {"Klasse", "Kurs", "Tutor", "Tutorium", "Stammkurs"}},
    {Identity::number, {"Nr", "lfd. Nr", "Nummer", "#"}},
}};

// The identity a header cell names: name, group, number or none.
Identity identityNamed(std::string_view cell);

}  // namespace abitur::batch
