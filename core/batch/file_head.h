// Finding a table's header and separator while the file's start is held: the header is the first
// line, among the first 20 lines that are not empty, whose cells name all of P1 to P5
// (column_names.h lists the names); the lines above it are titles, group headings or empty
// rows. Excel's first line "sep=;" names the separator; else the header is searched under each of
// ; TAB , at once, and the separator that finds it on the earliest line is the file's. The bytes
// held are thus scanned once under each separator tried, and once more as the table's lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

struct HeaderSearch;

class FileHead {
  public:
    enum class Outcome { undecided, found, failed };

    FileHead();
    ~FileHead();

    // Take the file's next bytes and its end; decided once the search under each separator is
    // over (at its header, after 20 lines that are not empty, or at the file's end).
    Outcome feed(std::string_view bytes);
    Outcome finish();

    // When found: the header; the bytes after the byte order mark and the "sep=" line, to be
    // read again as the table's lines from firstLine() on (those up to the header's are no
    // pupils); the decoder as it stands after the header's line; the file's first bytes.
    const Header& header() const;
    std::string_view lines() const { return std::string_view(held_).substr(prefixLength_); }
    std::size_t firstLine() const { return separator_ != 0 ? 2 : 1; }
    const TextDecoder& decoder() const;
    std::string_view fileStart() const { return std::string_view(held_).substr(0, 4); }

    // When failed: why the file cannot be read, in German.
    const std::string& error() const { return error_; }

  private:
    bool readPrefix(bool atEnd);
    Outcome decide();

    std::string held_;
    std::size_t prefixLength_ = 0;
    char separator_ = 0;                                   // of the "sep=" line
    std::vector<std::unique_ptr<HeaderSearch>> searches_;  // none while the prefix is not known
    const HeaderSearch* chosen_ = nullptr;
    std::string error_;
};

}  // namespace abitur::batch
