// Finding a table's header: the first line, among the first kHeaderSearchLines lines that are not
// empty, whose cells name all of P1 to P5 (accepted_names.h lists the names). The lines above it
// are titles, group headings or empty rows. Excel's first line "sep=;" names the separator; else
// each of the usual separators is tried, and the one that finds the header first is the file's.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_scanner.h"
#include "text_decoding.h"
#include "year_group.h"

namespace abitur::batch {

inline constexpr std::size_t kHeaderSearchLines = 20;

// The separators a table may use without a "sep=" line, in the order in which they are tried.
inline constexpr std::string_view kSeparators = ";\t,";

// What stands before the table's lines: a byte order mark, Excel's "sep=X" line.
struct FilePrefix {
    std::size_t length = 0;  // the bytes they take
    bool byteOrderMark = false;
    char separator = 0;  // of "sep=X", or 0 when there is none
};

// The prefix of a file that starts with `bytes`; nullopt while more bytes could change it.
// atEnd: the bytes are the whole file.
std::optional<FilePrefix> readPrefix(std::string_view bytes, bool atEnd);

// Whether a line before the header is empty: nothing but blanks, separators and quotes, as a
// spreadsheet writes an empty row.
bool isEmptyLine(std::string_view text);

// The search for the header under one separator, fed the file's bytes after its prefix.
class HeaderSearch : private CsvScanner::Receiver {
  public:
    HeaderSearch(char separator, std::size_t firstLine, bool byteOrderMark);

    void feed(std::string_view bytes);
    void finish();

    // Whether the search has ended: the header found (header() is set, and error() when a slot is
    // named twice), or no header in the first kHeaderSearchLines lines, or an error of the file.
    bool over() const { return over_; }
    // Whether it may still find a header on the line or before it.
    bool mayFindBy(std::size_t line) const { return !over_ && scanner_.lineStart() <= line; }
    const std::optional<Header>& header() const { return header_; }
    const std::string& error() const { return error_; }
    const TextDecoder& decoder() const { return decoder_; }
    // The scanner's error that ended the search, when one did.
    ScanError scanError() const { return scanner_.error(); }
    std::size_t scanErrorLine() const { return scanner_.errorLine(); }

    // The most slots that a line not naming all of them named.
    std::size_t slotsNamed() const { return mostNamedCount_; }
    // Why no header was found, when none was: the lines it looked at, in German.
    std::string noHeaderReason() const;

  private:
    bool line(const ScannedLine& line) override;
    void candidate(const DecodedLine& line, std::size_t number);

    CsvScanner scanner_;
    TextDecoder decoder_;
    bool over_ = false;
    std::optional<Header> header_;
    std::string error_;
    std::vector<std::size_t> nonEmptyLines_;
    std::string firstLine_;            // the text of the first line that is not empty
    std::optional<Header> mostNamed_;  // the line naming the most slots, not all
    std::size_t mostNamedCount_ = 0;
};

// The start of a file, held until its header is found: fed the file's first bytes, it tries
// each separator at once and decides as soon as no other could find a header earlier.
class FileHead {
  public:
    enum class Outcome { undecided, found, failed };

    FileHead();
    ~FileHead();

    Outcome feed(std::string_view bytes);
    // The end of the file.
    Outcome finish();

    // When found: the header, the bytes after the prefix to be read again as the table's lines
    // (those up to the header's line included are no pupils), where they start, and the decoder
    // as it stands after the header's line.
    const Header& header() const { return *chosen_->header(); }
    std::string_view lines() const { return std::string_view(held_).substr(prefix_->length); }
    std::size_t firstLine() const { return prefix_->separator != 0 ? 2 : 1; }
    const TextDecoder& decoder() const { return chosen_->decoder(); }
    // The file's first bytes, for the reason of a NUL byte.
    std::string_view fileStart() const { return std::string_view(held_).substr(0, 4); }

    // When failed: why the file cannot be read.
    const std::string& error() const { return error_; }

  private:
    void start();
    Outcome decide();

    std::string held_;
    std::optional<FilePrefix> prefix_;
    std::vector<std::unique_ptr<HeaderSearch>> searches_;
    const HeaderSearch* chosen_ = nullptr;
    std::string error_;
};

// Why scanning a file ended, in German. fileStart: its first bytes, which tell what a file of
// binary data most likely is.
std::string scanErrorText(ScanError error, std::size_t line, std::string_view fileStart);

}  // namespace abitur::batch
