// The command line of abiturwahl-jahrgang: one file (or "-" for standard input), --csv for the
// report as a table, --faecher for the exams per subject as a table, --namen for the accepted
// names, --help and --version. All texts are
// German, as the program's own.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace abitur::jahrgang {

struct Invocation {
    enum class Action { check, names, help, version, error };
    Action action = Action::check;
    std::string file;       // with check: the path as given, "-" for standard input
    bool csv = false;       // with check: the report as a table
    bool subjects = false;  // with check: only the exams per subject, as a table
    std::string message;    // with error: the line for standard error, ending in a line break
};

// Reads the arguments after the program's name. "--" ends the options.
Invocation readCommandLine(std::span<const std::string_view> arguments);

std::string helpText();
std::string versionText();
// The names a cell may give a subject or a field, from the core's table.
std::string namesText();

}  // namespace abitur::jahrgang
