// The reader's German messages, all here: why a file cannot be read, what is wrong with a line or
// with its choice, and the sentences of a report's summary. Each returns the whole sentence.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "verdicts.h"
#include "year_group.h"

namespace abitur::batch::message {

// Why a file cannot be read.
std::string emptyFile();
// With a NUL byte on the line: what the file most likely is, told by its first bytes (UTF-16, a
// workbook), else binary data.
std::string binaryFile(std::string_view fileStart, std::size_t line);
std::string unreadableLine(std::size_t line);  // in neither encoding
std::string lineTooLong(std::size_t line, bool inQuote);
std::string quoteNeverClosed(std::size_t line);
// No line of the first 20 that are not empty (all: of the whole file, which has fewer) names
// the slots; the first of them is shown.
std::string noHeader(bool all, std::size_t firstLine, std::string_view firstText);
// The line that named most of the slots misses the others.
std::string missingColumns(const Header& mostNamed);
// Two columns of the header name the same choice column (`which`: "P1" to "P5" or "BLL").
std::string namedTwice(const Header& header, std::size_t first, std::size_t second,
                       std::string_view which);

// A line's error, "Zeile 4, Spalte P3: …" or "Zeile 4: Deutsch steht …": its problems one after
// the other, written into `out` (its memory kept from line to line). Returns the part after the
// line's number. Precondition: there is at least one problem.
std::string_view lineError(std::size_t line, const std::vector<std::string>& problems,
                           const std::vector<std::string>& choiceProblems, std::string& out);

// How a message names a column: "P3", "BLL", „Name“ or its number from 1.
std::string columnName(const Header& header, std::size_t column);

// A line's problems apart from its choice.
std::string otherEncoding(std::string_view file, std::string_view line);
std::string textAfterQuote(const Header& header, std::size_t column);
// The cells beyond the header's width that are not blank, up to three quoted; empty when all
// are blank.
std::string extraCells(std::size_t width, std::span<const std::string_view> cells);

// A choice's problems. `column`: "P1" to "P5" or "BLL"; `field`: the cell is BLL's.
std::string notAName(std::string_view column, std::string_view cell, bool field);
std::string unknownName(std::string_view column, std::string_view cell, bool field,
                        std::string_view nearest);
std::string oralOnly(std::size_t slot, std::string_view subject);
std::string inOneExamOnly(std::string_view subject, const std::vector<std::size_t>& slots);
// `kind`: "Fremdsprachen" or "Naturwissenschaften"; each subject with its slot.
std::string writtenTwice(std::string_view kind, const std::vector<std::string_view>& subjects,
                         const std::vector<std::size_t>& slots);
std::string sameSubjectTwice(std::string_view subject, std::size_t written);

// "30 Schülerinnen und Schüler: 14 erfüllen alle Regeln, 9 mit offenen Regeln, 7 Zeilen mit
// Fehlern."
std::string summary(const Tally& tally);
// "Die Zeilen 1 und 2 vor der Kopfzeile (Zeile 3) wurden übergangen."; empty when no line before
// the header was passed over.
std::string skippedLines(const Header& header);

}  // namespace abitur::batch::message
