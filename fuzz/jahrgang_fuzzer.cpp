// Feeds arbitrary bytes to the year group's reader as a file: the first byte chooses the size of
// the pieces in which the rest arrives. The pieces must not change what is read (the same
// pupils, cells, errors and verdicts as the whole file at once); every pupil that was checked
// must hold a choice the window can hold, evaluated as the slot-by-slot formulation of the
// rules has it (tests/model_reference.h); and the report as a table, read back, must give every
// checked pupil again with the same verdicts (unless a choice cell of it was formula-like and
// written neutralised). Both reports are written for every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "batch_test_support.h"
#include "choice_check.h"
#include "csv_report.h"
#include "model_reference.h"
#include "text_report.h"

namespace {

using namespace abitur;
using namespace abitur::batch;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "jahrgang_fuzzer: %s\n", what.c_str());
    __builtin_trap();
}

class StringSink : public ByteSink {
  public:
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

bool samePupils(const test::ReadTable& a, const test::ReadTable& b) {
    if (a.readable != b.readable || a.error != b.error || a.pupils.size() != b.pupils.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.pupils.size(); ++i) {
        const test::ReadPupil& x = a.pupils[i];
        const test::ReadPupil& y = b.pupils[i];
        if (x.line != y.line || x.cells != y.cells || x.error != y.error ||
            !(x.result == y.result)) {
            return false;
        }
    }
    return true;
}

// The checked pupil's choice, read again from its cells, as the rows' choices.
reference::Filling fillingOf(const Header& header, const test::ReadPupil& pupil) {
    ChoiceCells cells;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        cells.slots[s] = pupil.cells[header.slotColumns[s]];
    }
    if (header.bllColumn != kNoColumn) {
        cells.bll = pupil.cells[header.bllColumn];
    }
    std::vector<std::string> problems;
    const std::optional<Choice> choice = readChoice(cells, problems);
    if (!choice) {
        fail("a checked pupil's cells read again give problems");
    }
    reference::Filling filling;
    filling.fill(reference::kNoChoice);
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        filling[s] =
            choice->subjects[s] == nullptr ? reference::kNoChoice : choice->subjects[s]->column;
    }
    filling[BLL] = choice->bll ? bllColumn(*choice->bll) : reference::kNoChoice;
    return filling;
}

void checkAgainstTheRules(const test::ReadTable& table) {
    for (const test::ReadPupil& pupil : table.pupils) {
        if (!pupil.error.empty()) {
            continue;
        }
        const reference::Filling filling = fillingOf(*table.header, pupil);
        if (!reference::brokenChoiceInvariant(reference::matrixOf(filling)).empty()) {
            fail("line " + std::to_string(pupil.line) +
                 " was checked but the window could not hold it");
        }
        if (!(pupil.result == reference::expectedResult(filling))) {
            fail("line " + std::to_string(pupil.line) + ": the verdicts differ from the rules");
        }
    }
}

// Hands what the reader finds to several sinks at once.
class Tee : public YearGroupSink {
  public:
    Tee(std::initializer_list<YearGroupSink*> sinks) : sinks_(sinks) {}
    void header(const Header& header) override {
        for (YearGroupSink* sink : sinks_) {
            sink->header(header);
        }
    }
    void pupil(const Pupil& pupil) override {
        for (YearGroupSink* sink : sinks_) {
            sink->pupil(pupil);
        }
    }
    void end() override {
        for (YearGroupSink* sink : sinks_) {
            sink->end();
        }
    }

  private:
    std::vector<YearGroupSink*> sinks_;
};

// Reads the whole input once into the table, the table report and the readable report (whose
// text is only written, for the sanitizers to watch); returns the table report.
std::string readWhole(std::string_view bytes, test::ReadTable& table) {
    StringSink csv;
    StringSink text;
    test::CollectingSink collected(table);
    CsvReport csvReport(csv);
    TextReport textReport(text, true);
    Tee tee{&collected, &csvReport, &textReport};
    YearGroupReader reader(tee);
    table.readable = reader.feed(bytes) && reader.finish();
    table.error = reader.error();
    if (table.readable) {
        csvReport.finish();
        textReport.finish();
    }
    return csv.text;
}

// Whether the report writes one of the pupil's choice cells otherwise than it was read.
bool choiceNeutralised(const Header& header, const test::ReadPupil& pupil) {
    for (std::size_t column = 0; column < pupil.cells.size(); ++column) {
        if (header.isChoiceColumn(column) && isFormulaLike(pupil.cells[column])) {
            return true;
        }
    }
    return false;
}

void checkReportReadBack(std::string_view report, const test::ReadTable& table) {
    const test::ReadTable again = test::readTable(report);
    // The report's header is its first line, unless another separator splits it as well, or a
    // cell of it was written neutralised ("'" before a formula-like name) and a later line names
    // the slots instead: then the report is not the same table again.
    if (!again.readable || again.header->separator != table.header->separator ||
        again.header->line != 1) {
        return;
    }
    std::size_t next = 0;
    for (const test::ReadPupil& pupil : table.pupils) {
        if (!pupil.error.empty() || choiceNeutralised(*table.header, pupil)) {
            ++next;
            continue;
        }
        if (next >= again.pupils.size() || !again.pupils[next].error.empty() ||
            !(again.pupils[next].result == pupil.result)) {
            fail("line " + std::to_string(pupil.line) + " reads otherwise from the report");
        }
        ++next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = std::size_t(data[0]) + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    test::ReadTable whole;
    const std::string report = readWhole(bytes, whole);
    if (!samePupils(whole, test::readTable(bytes, piece))) {
        fail("pieces of " + std::to_string(piece) + " bytes read otherwise than the whole");
    }
    if (whole.readable) {
        checkAgainstTheRules(whole);
        checkReportReadBack(report, whole);
    }
    return 0;
}
