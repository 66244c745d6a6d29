// Reads a year group's planned choices from a table saved by a spreadsheet, as its bytes arrive:
// file_head.h finds the header and the separator while it holds the file's start, csv_scanner.h
// yields each line's cells, pupil_line.h reads each later line as one pupil's, checked by the
// model or with the line's error. What keeps the file from being read as such a table at all (no
// header, binary data, a line longer than 64 KiB, text in neither encoding) ends the reading with
// one error for the whole file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "year_group.h"

namespace abitur::batch {

class YearGroupReader {
  public:
    // The sink must outlive the reader.
    explicit YearGroupReader(YearGroupSink& sink);
    ~YearGroupReader();

    // Takes the next bytes of the file, in pieces of any size. Returns false once the file is
    // found not to be such a table (error() says why); later calls do nothing then.
    bool feed(std::string_view bytes);

    // The end of the file: the sink's end() follows the last pupil. Returns false as feed, and
    // when the file had no header.
    bool finish();

    // Why the file cannot be read, in German; empty while it can.
    const std::string& error() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace abitur::batch
