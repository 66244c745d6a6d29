// The reader's German messages, all here, each returning its whole sentence.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "message_text.h"
#include "name_lookup.h"
#include "report_columns.h"
#include "year_group.h"

namespace abitur::batch {

namespace message {

// Why a file cannot be read. binaryFile: a NUL byte on the line; the file's first bytes tell
// what it most likely is (UTF-16, a workbook). noHeader: by the lines that are not empty among
// the first 20, the first one's text, and the line that named most of the slots, if any (with
// numberedUngrouped: all of them by their numbers, but under no line naming their group).
std::string binaryFile(std::string_view fileStart, std::size_t line);
std::string unreadableLine(std::size_t line);  // in neither encoding
std::string lineTooLong(std::size_t line, bool inQuote);
std::string quoteNeverClosed(std::size_t line);
std::string noHeader(const std::vector<std::size_t>& nonEmptyLines, std::string_view firstText,
                     const Header* mostNamed, bool numberedUngrouped);
// Two columns of the header name the same choice column (`which`: "P1" to "P5" or "BLL").
std::string namedTwice(const Header& header, std::size_t first, std::size_t second,
                       std::string_view which);

// A line's error, "Zeile 4, Spalte P3: …" or "Zeile 4: Deutsch steht …", its problems one after
// the other, written into `out` (its memory kept from line to line). Returns the part after the
// line's number. Precondition: there is a problem.
std::string_view lineError(std::size_t line, const std::vector<std::string>& problems,
                           const std::vector<std::string>& choiceProblems, std::string& out);

// A line's problems apart from its choice. extraCells: empty when the cells beyond the header's
// width are blank.
std::string otherEncoding(bool fileIsUtf8);
std::string textAfterQuote(const Header& header, std::size_t column);
std::string extraCells(std::size_t width, std::span<const std::string_view> cells);

// A choice's problems, by slot (0 to 4 for P1 to P5, kExamSlots for BLL). unknownName: why the
// cell names nothing, nullptr when it holds no letter. writtenTwice: `kind` "Fremdsprachen" or
// "Naturwissenschaften", each subject with its slot.
std::string unknownName(std::size_t slot, std::string_view cell, const UnknownName* why);
// Where the known names are listed: once after a line's problems when a name is unknown, and once
// in the summary when a line has one.
inline constexpr std::string_view kKnownNames =
    "Die bekannten Namen zeigen „abiturwahl-jahrgang --namen“ und die Liste „Bekannte Namen“ der "
    "Seite.";
std::string oralOnly(std::size_t slot, std::string_view subject);
std::string inOneExamOnly(std::string_view subject, const std::vector<std::size_t>& slots);
std::string writtenTwice(std::string_view kind, const std::vector<std::string_view>& subjects,
                         const std::vector<std::size_t>& slots);
std::string sameSubjectTwice(std::string_view subject, std::size_t written);

// A pupil's result in words, the column "Ergebnis" of the reports: kAllMet; kOpen, a space and
// what is missing (appendOpenRules of the model); or kError, a space and the line's problems.
// The readable report writes the same words, with its colours on the first.
inline constexpr std::string_view kAllMet = "alle Regeln erfüllt";
inline constexpr std::string_view kOpen = "offen:";
inline constexpr std::string_view kError = "Fehler:";
void appendResult(std::string& out, const Pupil& pupil);

// "30 Schülerinnen und Schüler: 14 erfüllen alle Regeln, 9 mit offenen Regeln, 7 Zeilen mit
// Fehlern.", then kKnownNames when a line has an unknown name; "Die Zeilen 1 und 2 vor der
// Kopfzeile (Zeile 3) wurden übergangen." (empty when no line before the header was passed over).
std::string summary(const Tally& tally);
std::string skippedLines(const Header& header);

// Which lines the exams per subject count: "Gezählt: 23 Zeilen ohne Fehler, nicht gezählt:
// 7 Zeilen mit Fehlern." (the second part only when there are such lines).
std::string countedLines(std::size_t counted, std::size_t leftOut);

}  // namespace message
}  // namespace abitur::batch
