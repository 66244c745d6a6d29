// The program's command line: --help and --version answer without a window; the options of Qt
// (-platform, -display, -style, ...) pass on to the application; anything else is an error.
#pragma once

#include <QString>
#include <QStringList>

namespace abitur {

struct CommandLineAnswer {
    enum class Action { openWindow, answer };
    Action action = Action::openWindow;
    int exitStatus = 0;  // with answer: 0 for help and version, 2 for an error
    QString text;        // with answer: for stdout when exitStatus is 0, else for stderr
};

// Reads the arguments (the program's name first, as in argv).
CommandLineAnswer readCommandLine(const QStringList& arguments);

}  // namespace abitur
