// Reading a table in the tests of the year group's reader: everything the reader hands on,
// kept as plain values, and the file's error. Free of any test framework, so that the fuzzer
// can use it too.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report_columns.h"
#include "year_group_reader.h"

namespace abitur::batch::test {

struct ReadPupil {
    std::size_t line = 0;
    std::vector<std::string> cells;
    std::string error;
    std::string problems;
    CheckResult result;
    Choice choice;  // what the model evaluated, when checked
};

struct ReadTable {
    std::optional<Header> header;
    std::vector<ReadPupil> pupils;
    bool readable = false;
    std::string error;  // the file's error
};

class CollectingSink : public YearGroupSink {
  public:
    explicit CollectingSink(ReadTable& table) : table_(table) {}
    void header(const Header& header) override { table_.header = header; }
    void pupil(const Pupil& pupil) override {
        table_.pupils.push_back({pupil.line,
                                 {pupil.cells.begin(), pupil.cells.end()},
                                 std::string(pupil.error),
                                 std::string(pupil.problems),
                                 pupil.result,
                                 pupil.choice});
    }

  private:
    ReadTable& table_;
};

// Reads the bytes as one file, handed to the reader in pieces of `piece` bytes.
inline ReadTable readTable(std::string_view bytes, std::size_t piece = std::string_view::npos) {
    ReadTable table;
    CollectingSink sink(table);
    YearGroupReader reader(sink);
    bool fed = true;
    for (std::size_t at = 0; fed && at < bytes.size(); at += std::min(piece, bytes.size())) {
        fed = reader.feed(bytes.substr(at, piece));
    }
    table.readable = fed && reader.finish();
    table.error = reader.error();
    return table;
}

// The seven verdicts as "1234567", with '-' in the place of each rule not met.
inline std::string verdictDigits(const CheckResult& r) {
    std::string text;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        text += r.*kRuleVerdicts[rule] ? char('1' + rule) : '-';
    }
    return text;
}

// What the reports say the BLL may replace.
inline std::string replaceable(const ReadPupil& pupil) {
    std::string text;
    appendReplaceable(text, pupil.result, pupil.choice);
    return text;
}

// The hints the window shows, joined by ", ".
inline std::string hintList(const CheckResult& r) {
    std::string text;
    appendHintList(text, r);
    return text;
}

}  // namespace abitur::batch::test
