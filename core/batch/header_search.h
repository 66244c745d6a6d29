// The search for a table's header under one separator: the first line, among the first 20 lines
// that are not empty, whose cells name all of P1 to P5 (accepted_names.h lists the names). The
// lines above it are titles, group headings or empty rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_scanner.h"
#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

// Fed the file's bytes after its prefix (byte order mark, "sep=" line). It is over once it found
// the header (error() says so when two columns name the same slot), or saw 20 lines that are not
// empty without it, or found the file unreadable (error() says why).
class HeaderSearch : private CsvScanner::Receiver {
  public:
    // firstLine, fileStart: as for CsvScanner. byteOrderMark: the file starts with UTF-8's.
    HeaderSearch(char separator, std::size_t firstLine, std::string_view fileStart,
                 bool byteOrderMark);

    void feed(std::string_view bytes) { over_ = !scanner_.feed(bytes) || over_; }
    void finish() {
        scanner_.finish();
        over_ = true;
    }

    bool over() const { return over_; }
    // Whether it may still find a header on the line or before it.
    bool mayFindBy(std::size_t line) const { return !over_ && scanner_.lineStart() <= line; }
    const std::optional<Header>& header() const { return header_; }
    // The decoder as it stands after the header's line.
    const TextDecoder& decoder() const { return decoder_; }
    std::size_t slotsNamed() const { return slotsNamed_; }  // the most by a line not naming all
    const std::string& error() const { return error_; }
    // Why no header was found, when none was and the file was readable.
    std::string noHeaderReason() const;

  private:
    bool line(const ScannedLine& line) override;
    void unreadable(std::string reason) override;
    void candidate(const DecodedLine& line, std::size_t number);

    CsvScanner scanner_;
    TextDecoder decoder_;
    bool over_ = false;
    std::optional<Header> header_;
    std::string error_;
    std::vector<std::size_t> nonEmptyLines_;
    std::string firstLine_;            // the text of the first line that is not empty
    std::optional<Header> mostNamed_;  // the line naming the most slots, not all
    std::size_t slotsNamed_ = 0;
};

}  // namespace abitur::batch
