// Reads a year group's planned choices from a table saved by a spreadsheet, line by line, as its
// bytes arrive: the first non-empty line is the header; every later line that is not empty is
// one pupil, checked by the model or with the line's error. Lines of separators and blanks only
// (a spreadsheet's empty rows) are no pupils and are passed over.
//
// A line's error names the line, the column and the value, and the line gets no verdicts; every
// other line is still read. What keeps the file from being read as such a table at all (no
// header, binary data, a line longer than 64 KiB, text in neither encoding) ends the reading
// with one error for the whole file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cell_splitter.h"
#include "recent_choices.h"
#include "record_splitter.h"
#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

class YearGroupReader : private RecordSplitter::Receiver {
  public:
    // The sink must outlive the reader.
    explicit YearGroupReader(YearGroupSink& sink) : sink_(sink), splitter_(*this) {}

    // Takes the next bytes of the file, in pieces of any size. Returns false once the file is
    // found not to be such a table (error() says why); later calls do nothing then.
    bool feed(std::string_view bytes);

    // The end of the file. Returns false as feed, and when the file had no header.
    bool finish();

    // Why the file cannot be read, in German; empty while it can.
    const std::string& error() const { return error_.empty() ? splitter_.error() : error_; }

  private:
    bool record(const RawRecord& record) override;
    bool readHeaderLine(std::string_view text, const RawRecord& record);
    void readPupilLine(std::string_view text, const RawRecord& record, Decoded how);
    void collectProblems(Decoded how);
    std::string cellName(std::size_t column) const;
    bool stop(std::string reason);

    YearGroupSink& sink_;
    RecordSplitter splitter_;
    TextDecoder decoder_;
    bool firstRecord_ = true;
    bool haveHeader_ = false;
    Header header_;
    // Reused from line to line, so that a long file costs no allocation per line.
    std::string decoded_;
    Cells cells_;
    RecentChoices choices_;
    std::vector<std::string> problems_;  // of the line, apart from its choice
    ChoiceCells choice_;
    Pupil pupil_;
    std::string errorText_;
    std::string error_;
};

}  // namespace abitur::batch
