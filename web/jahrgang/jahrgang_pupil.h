// One pupil of the year group in the window: each line without an error carries the buttons that
// click its choice into the window, which jahrgang_pupil.js clicks through the window's own click
// entry (the controller decides, as for a pupil's clicks) after the choice is forgotten.
#pragma once

#include <string>
#include <string_view>

#include "year_group.h"

namespace abitur::web::jahrgang {

// Binds "im Fenster zeigen" and "Zurück zur Liste". Precondition: the view's scripts are bound.
void bindPupils();

// Appends the places in layout::kLayout of the buttons that click the pupil's choice, in the
// order a pupil would: P1 to P5, then the BLL's field; each after a blank; then a NUL. Nothing
// but the NUL for a line with an error.
void appendChoiceButtons(std::string& out, const batch::Pupil& pupil);

// Hands the choices of rows to the view, in the order of the rows: `fields` as
// appendChoiceButtons wrote them.
void pupilChoices(std::string_view fields);

}  // namespace abitur::web::jahrgang
