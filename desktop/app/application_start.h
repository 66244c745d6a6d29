// Starting the QApplication so that a missing or unreachable display ends the program with one
// German line and exit status 1 instead of the toolkit's abort and core dump.
#pragma once

#include <QApplication>
#include <memory>

namespace abitur {

// Creates the application. When the window system cannot open a display, prints
// displayErrorLine to stderr and ends the process with status 1; when the platform fails
// otherwise, the toolkit's message stands and the process ends with status 1 as well.
// Precondition: no QCoreApplication exists.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace abitur
