// The check of one file as the command runs it: the file read in blocks and handed to the
// reader, the report written as the lines come, the exit status from what was found.
#pragma once

#include <string>
#include <string_view>

#include "report_output.h"

namespace abitur::jahrgang {

// Exit statuses: every choice meets all rules; a rule is open or a line has an error; the file
// cannot be read or the call is wrong.
inline constexpr int kAllMet = 0;
inline constexpr int kFound = 1;
inline constexpr int kCannotRead = 2;

struct CheckOptions {
    bool csv = false;       // the report as a table
    bool subjects = false;  // only the exams per subject, as a table
    bool colour = false;    // the text report's verdicts coloured (for a terminal)
};

// Reads the open file descriptor to its end and writes the report to `out`. When the file cannot
// be read as a table, what was reported stays, `error` gets one line naming the file (by
// `name`) and the reason, and the result is kCannotRead.
int checkYearGroup(int input, std::string_view name, const CheckOptions& options,
                   batch::ByteSink& out, std::string& error);

// The file's path opened for reading ("-": standard input), or -1 with `error` set to a line that
// names the file and the reason.
int openInput(const std::string& path, std::string& error);

// Whether the text report may be coloured: standard output is a terminal that can show colour,
// and NO_COLOR is not set to a text.
bool colourWanted(int output, const char* noColor, const char* term);

// The name of the file in messages: „jahrgang.csv“, or "die Standardeingabe" for "-".
std::string fileName(std::string_view path);

}  // namespace abitur::jahrgang
