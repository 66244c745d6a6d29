// The year group view of the page: a table file chosen or dropped on the device is read by the
// core's reader as its bytes are handed over, each pupil checked by the model, the rows shown
// as they come and the report kept for saving. Nothing is sent and nothing is stored: the file's
// bytes and the report live in this page's memory until the next file or the end of the visit.
#pragma once

namespace abitur::web::jahrgang {

// Binds the view's controls. Precondition: the document holds the view's markup.
void start();

}  // namespace abitur::web::jahrgang
