/*
 * Turns an input descriptor into a written report and an exit status. The options pick one of
 * three report types; a shared template wires it to a reader, pumps the input through and reads
 * the report's tally at the end. Failures come from two places, the system call and the reader's
 * own refusal, and both end as one program line in `error`. That string must be empty on entry,
 * because an empty one is how a refusal by the reader is recognised.
 */
#include "year_group_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "csv_report.h"
#include "subject_counts.h"
#include "text_report.h"
#include "year_group_reader.h"

namespace abitur::jahrgang {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

std::string programLine(std::string_view name, std::string_view reason) {
    return "abiturwahl-jahrgang: " + std::string(name) + ": " + std::string(reason) + "\n";
}

std::string systemReason(int error) {
    switch (error) {
        case ENOENT:
            return "Die Datei gibt es nicht.";
        case EACCES:
            return "Keine Berechtigung, die Datei zu lesen.";
        case EISDIR:
            return "Das ist ein Ordner, keine Datei.";
        default:
            return std::string("Die Datei lässt sich nicht lesen (") + std::strerror(error) + ").";
    }
}

// Feeds the reader block by block. False when reading fails (error set) or the reader stops.
bool readAll(int input, std::string_view name, batch::YearGroupReader& reader, std::string& error) {
    std::vector<char> block(kBlock);
    while (true) {
        const ssize_t got = ::read(input, block.data(), block.size());
        // A signal arrived before any byte was read; nothing is lost by trying again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = programLine(name, systemReason(errno));
            return false;
        }
        if (got == 0) {
            return reader.finish();
        }
        // A read may return less than a full block and may end in the middle of a line or of a
        // UTF-8 character, so only `got` bytes are passed on. The view holds until the next read
        // overwrites the block.
        if (!reader.feed(std::string_view(block.data(), std::size_t(got)))) {
            return false;
        }
    }
}

template <typename Report>
int run(int input, std::string_view name, Report& report, std::string& error) {
    batch::YearGroupReader reader(report);
    const bool read = readAll(input, name, reader, error);
    if (!read && error.empty()) {
        error = programLine(name, reader.error());
    }
    report.finish();  // with the summary when the whole file was read, else the lines before
    const batch::Tally& tally = report.tally();
    // An unreadable file outranks any findings: 3 open and 0 errors give kFound after a full read,
    // but kCannotRead if reading broke off.
    return !read ? kCannotRead : tally.open + tally.errors > 0 ? kFound : kAllMet;
}

}  // namespace

int checkYearGroup(int input, std::string_view name, const CheckOptions& options,
                   batch::ByteSink& out, std::string& error) {
    const std::string shown = fileName(name);
    // With both `csv` and `subjects` set, the CSV report wins.
    if (options.csv) {
        batch::CsvReport report(out);
        return run(input, shown, report, error);
    }
    if (options.subjects) {
        batch::SubjectCountsReport report(out);
        return run(input, shown, report, error);
    }
    batch::TextReport report(out, options.colour);
    return run(input, shown, report, error);
}

int openInput(const std::string& path, std::string& error) {
    if (path == "-") {
        return STDIN_FILENO;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Opening a directory read-only succeeds and only reading it would fail, so it is turned away
    // here. If fstat fails, the descriptor is still returned.
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        error = programLine(fileName(path), systemReason(EISDIR));
        return -1;
    }
    if (fd < 0) {
        error = programLine(fileName(path), systemReason(errno));
    }
    return fd;
}

bool colourWanted(int output, const char* noColor, const char* term) {
    // An empty NO_COLOR counts as unset, and a missing TERM does not rule colour out.
    const bool noColorSet = noColor != nullptr && noColor[0] != '\0';
    const bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
    return !noColorSet && !dumb && ::isatty(output) == 1;
}

std::string fileName(std::string_view path) {
    return path == "-" ? "die Standardeingabe" : quoted(path);
}

}  // namespace abitur::jahrgang
