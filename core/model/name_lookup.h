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

// The known names as lists for people, each under its heading ("Fächer (Spalten P1 bis P5):"),
// then how names are compared: what the command's --namen and the page's list "Bekannte Namen"
// show.
struct NameList {
    std::string heading;
    std::vector<std::string> entries;  // "Deutsch: Deu, De", "Musik: Mu, Mus (nur P5)"
};
std::vector<NameList> knownNameLists();
inline constexpr std::array<std::string_view, 2> kNameComparison{
    "Groß- und Kleinschreibung, Leerzeichen und Punkte zählen nicht; ä, ö, ü und ß auch als ae, "
    "oe, ue und ss.",
    "Die langen Namen der Aufgabenfelder auch gebeugt und mit „Aufgabenfeld“."};

}  // namespace abitur
