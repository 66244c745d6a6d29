// Feeds a year group's header and a first pupil, then, traced, another pupil's line (another
// choice, so that the model checks it) to the reader with the readable report as its sink. Usage: line_path_driver TRACE_FILE
#include <cstdio>
#include <string>

#include "text_report.h"
#include "year_group_reader.h"

void traceTo(std::FILE* file);
void traceOn(bool on);

namespace {
class Discard : public abitur::batch::ByteSink {
  public:
    void write(std::string_view) override {}
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    std::FILE* trace = std::fopen(argv[1], "w");
    traceTo(trace);
    Discard sink;
    abitur::batch::TextReport report(sink, false);
    abitur::batch::YearGroupReader reader(report);
    // "sep=;" decides the header at its line: the line traced is read as a pupil at once.
    reader.feed("sep=;\r\nNr;Nachname;Vorname;Kurs;P1;P2;P3;P4;P5;BLL;Bemerkung\r\n");
    // A first pupil makes the tables that are made once (the names, the rules' texts).
    reader.feed("0;Braun;Tom;12c;Englisch;Mathematik;Deutsch;Chemie;Ethik;;\r\n");
    traceOn(true);
    reader.feed("1;Albrecht;Lena;12a;Deutsch;Englisch;Mathematik;Biologie;Geschichte;MN;krank\r\n");
    traceOn(false);
    reader.finish();
    report.finish();
    std::fclose(trace);
    return 0;
}
