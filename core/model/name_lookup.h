// What a written name means: a subject or a field, by any of the names that the table of names
// (exam_names.h) gives it, as a year group's table writes them; and, for a name that means
// neither, why not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "choice_matrix.h"
#include "exam_names.h"

namespace abitur {

// The subject a cell names, by any of its names, in any case; ä, ö, ü and ß may be written as
// ae, oe, ue and ss; blanks and dots do not count ("Gesch.", "Ev. Religion"). Where the whole cell
// is no name, the rules for the forms schools write (kFormNotes, kConfessions, an abbreviation
// with a dot; knownNameRules says them) read it. nullptr when the text names no subject.
const Subject* findSubject(std::string_view cell);

// The field a cell of BLL names: by a field name, by the words of a field's name, or by a
// subject. nullopt when it names neither.
std::optional<ExamField> findField(std::string_view cell);

// Notes on the level or form of an exam that a subject's cell may carry in parentheses or as a
// word of its own ("Deutsch (eA)", "Ma gA"); the cell is read without them. A word is such a note
// when it is one of these or, with four letters or more, the beginning of one ("schriftl.").
inline constexpr std::array<std::string_view, 9> kFormNotes{
    "eA", "gA", "LK", "GK", "mdl.", "schriftlich", "mündlich", "Leistungskurs", "Grundkurs"};

// A religion's confession, written before or after it, in parentheses or not, by any beginning
// of two letters or more, or inflected ("ev. Re", "Religion (kath.)", "Re evangelisch"): the
// subject that the religion with it is.
struct Confession {
    std::string_view word;
    std::string_view subject;  // the full name of a subject of kSubjects
};
inline constexpr std::array<Confession, 2> kConfessions{{
    {"evangelisch", "Evangelische Religion"},
    {"katholisch", "Katholische Religion"},
}};

// What a BLL's cell may say to tell only that there is a BLL, without its field.
inline constexpr std::array<std::string_view, 6> kBllPresenceWords{"ja", "j", "x",
                                                                   "✓",  "✔", "vorhanden"};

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
        presenceOnly,   // a BLL's cell that says only that there is one (kBllPresenceWords)
    } kind = Kind::unknown;
    std::string_view name;
    std::string_view other;
};
UnknownName explainUnknownName(std::string_view cell, bool fields);

// The known names as lists for people, each under its heading ("Fächer (Spalten P1 bis P5):"):
// what the command's --namen and the page's list "Bekannte Namen" show, followed by
// knownNameRules.
struct NameList {
    std::string heading;
    std::vector<std::string> entries;  // "Deutsch: Deu, De", "Musik: Mu, Mus (nur P5)"
};
std::vector<NameList> knownNameLists();

// How names are compared and the rules for the forms schools write, a sentence each.
std::vector<std::string> knownNameRules();

}  // namespace abitur
