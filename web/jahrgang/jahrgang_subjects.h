// The view's table "Prüfungen je Fach" under the summary: the core's exams per subject and slot
// (subject_counts.h), handed to the view's script jahrgang_subjects.js.
#pragma once

#include "subject_counts.h"

namespace abitur::web::jahrgang {

// Shows the table of the file read. Precondition: the view's scripts are bound.
void showSubjectCounts(const batch::SubjectCounts& counts);

}  // namespace abitur::web::jahrgang
