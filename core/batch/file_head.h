// Finding a table's header: the first line, among the first 20 lines that are not empty, whose
// cells name all of P1 to P5 (accepted_names.h lists the names); the lines above it are titles,
// group headings or empty rows. Excel's first line "sep=;" names the separator; else each of
// ; TAB , is tried, and the one that finds the header on the earliest line is the file's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

class HeaderSearch;

// The start of a file, held until its header is found: fed the file's first bytes, it searches
// under each separator at once and decides as soon as no other could find a header earlier.
class FileHead {
  public:
    enum class Outcome { undecided, found, failed };

    FileHead();
    ~FileHead();

    Outcome feed(std::string_view bytes);
    Outcome finish();  // the end of the file

    // When found: the header; the bytes after the byte order mark and the "sep=" line, to be
    // read again as the table's lines from firstLine() on (those up to the header's are no
    // pupils); the decoder as it stands after the header's line.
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
    bool prefixKnown_ = false;
    std::size_t prefixLength_ = 0;
    bool byteOrderMark_ = false;
    char separator_ = 0;  // of the "sep=" line
    std::vector<std::unique_ptr<HeaderSearch>> searches_;
    const HeaderSearch* chosen_ = nullptr;
    std::string error_;
};

// Why a file with a NUL byte cannot be read: what it most likely is, told by its first bytes
// (UTF-16, a workbook), else `nulByte`, the scanner's reason.
std::string binaryReason(std::string_view fileStart, std::string_view nulByte);

}  // namespace abitur::batch
