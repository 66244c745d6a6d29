// What the year group view does to the document, done by the view's script (jahrgang_view.js and
// its parts, bound in jahrgang_dom.cpp). Every text from the file is set as text (textContent),
// never as markup. Precondition for all but bind: bind has run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace abitur::web::jahrgang::dom {

// Makes the view's controls work: the file input and a file dropped on the view read the file
// (calling abiturwahl_jahrgang_begin, _feed with pieces of pieceSize bytes, and _finish), the
// switch shows only the rows with an open rule or an error, "Bericht speichern" saves the
// report's bytes. Once a file is read (or found unreadable) the view gets the event
// "jahrgang-summary", and "jahrgang-read" once all its rows are in the table.
// Precondition: the document holds the view's markup.
void bind(std::size_t pieceSize);

// Empties the table, the summary and the report, for the next file.
void clear();

// The table's head: the description of its rows, as JSON (jahrgang_rows.h).
void tableHead(const std::string& description);

// Adds rows to the table: `fields` holds, per row, a field for each column of the description,
// each followed by a NUL (jahrgang_rows.h). Precondition: tableHead has run. They show once the
// file is read (finished or fileError): the first ones at once, the rest after that frame is
// painted; then the view gets the event "jahrgang-read".
void tableRows(std::string_view fields);

// A block of the report's bytes, kept for saving.
void reportBlock(std::string_view bytes);

// The summary after the whole file was read; the report may be saved.
void finished(const std::string& summary);

// Why the file cannot be read; the page names the file before it.
void fileError(const std::string& reason);

}  // namespace abitur::web::jahrgang::dom
