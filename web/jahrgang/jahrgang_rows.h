// The table's rows as the view's scripts receive them: the core's description of a report's row
// (row_description.h) as JSON, each column by its role, and each pupil's fields in the order of
// that description. The scripts find every column by its role, never by its place, so that a
// column added to the description shifts nothing in the page.
#pragma once

#include <string>

#include "row_description.h"

namespace abitur::web::jahrgang {

// The row's status, the first field of each row: the words the scripts compare, named in the
// description ("statuses") and used as the rows' classes (jahrgang.css).
inline constexpr std::string_view kStatusMet = "ok";
inline constexpr std::string_view kStatusOpen = "open";
inline constexpr std::string_view kStatusError = "error";

// The description for the scripts: {"statuses": {"met": "ok", …}, "columns": [{"role":
// "status"}, {"role": "identifying", "identity": "name", "head": "Nachname"}, …, {"role":
// "verdict", "head": "Mündliche Prüfung gewählt", "rule": 3}, …]}; a choice also names its slot
// ("P1" to "P5", "BLL"). The file's heads are shown as cell_text's appendShown shows them.
std::string descriptionJson(const batch::RowDescription& row);

// Appends the pupil's fields, each followed by a NUL, one per column of the description: its
// status, the file's cells (shown as appendShown shows them), the result in words, the verdicts
// ("ja", "nein", empty on a line with an error), the hints and the error.
void appendRowFields(std::string& out, const batch::RowDescription& row, const batch::Pupil& pupil);

}  // namespace abitur::web::jahrgang
