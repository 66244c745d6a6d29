// abiturwahl-jahrgang: checks a whole year group's planned choices from a table, with the rules
// of the window. Reads the one file it is given and writes the report to standard output;
// stores nothing, starts nothing, sends nothing.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "year_group_check.h"

namespace {

// Standard output, written to the end; a failed write ends the program with status 2 (as a
// full disk would make the report incomplete).
class StandardOutput : public abitur::batch::ByteSink {
  public:
    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                std::_Exit(abitur::jahrgang::kCannotRead);
            }
            bytes.remove_prefix(std::size_t(written));
        }
    }
};

void writeTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += std::size_t(written);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace abitur::jahrgang;
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const Invocation invocation = readCommandLine(arguments);
    switch (invocation.action) {
        case Invocation::Action::help:
            writeTo(STDOUT_FILENO, helpText());
            return 0;
        case Invocation::Action::version:
            writeTo(STDOUT_FILENO, versionText());
            return 0;
        case Invocation::Action::names:
            writeTo(STDOUT_FILENO, namesText());
            return 0;
        case Invocation::Action::error:
            writeTo(STDERR_FILENO, invocation.message);
            return kCannotRead;
        case Invocation::Action::check:
            break;
    }
    std::string error;
    const int input = openInput(invocation.file, error);
    if (input < 0) {
        writeTo(STDERR_FILENO, error);
        return kCannotRead;
    }
    const CheckOptions options{
        .csv = invocation.csv,
        .subjects = invocation.subjects,
        .colour = !invocation.csv && !invocation.subjects &&
                  colourWanted(STDOUT_FILENO, std::getenv("NO_COLOR"), std::getenv("TERM"))};
    StandardOutput out;
    const int status = checkYearGroup(input, invocation.file, options, out, error);
    writeTo(STDERR_FILENO, error);
    return status;
}
