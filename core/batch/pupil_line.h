// Reading one pupil's line, once the header is known: lines of blanks and separators only are
// passed over; any other line is decoded, its cells taken one per column of the header (the
// missing ones empty), its own problems found (its encoding, text after a closing quote, cells
// beyond the header's) and its choice read and checked (choice_check.h). The pupil goes to the
// sink, with its verdicts or its line's error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "choice_check.h"
#include "csv_scanner.h"
#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

class PupilLines final : public CsvScanner::Receiver {
  public:
    // The decoder as it stands after the header's line. The sink must outlive this.
    PupilLines(YearGroupSink& sink, const Header& header, const TextDecoder& decoder);

    bool line(const ScannedLine& line) override;
    void unreadable(std::string reason) override { error_ = std::move(reason); }

    // Why the file cannot be read, in German; empty while it can.
    const std::string& error() const { return error_; }

  private:
    const ChoiceOutcome& check(bool joinable);
    void collectProblems(const ScannedLine& line, Decoded how, std::size_t cellCount);

    YearGroupSink& sink_;
    Header header_;
    TextDecoder decoder_;
    ChoiceCache choices_;
    // The columns of P1 to P5, then BLL's if there is one, when they follow each other: then
    // the choice cells of a line as written are a part of it as it stands, the cache's key.
    std::size_t firstChoice_ = kNoColumn;
    std::size_t lastChoice_ = 0;
    // Reused from line to line, so that a long file costs no allocation per line.
    std::vector<std::string_view> cells_;
    std::vector<std::string> problems_;  // of the line, apart from its choice
    Pupil pupil_;
    std::string errorText_;
    std::string error_;
};

}  // namespace abitur::batch
