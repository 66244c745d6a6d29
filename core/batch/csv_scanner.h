// The cells and lines of a text table, as spreadsheets write them (RFC 4180): cells end at the
// separator, lines at LF, CRLF or a lone CR; a cell that starts with a quote runs to the next
// single quote, takes separators and line breaks as its text, and "" in it is one quote; a quote
// elsewhere is an ordinary character. This state machine is the one place that knows quotes.
//
// The bytes arrive in pieces of any size, each byte classified once (ByteFinder, 64 at a time);
// the state machine looks only at the bytes that may end a run of text (the separator, a quote,
// CR, LF, NUL) and at the byte right after a CR or after a quote inside quotes. Each line is
// handed on once complete, where it stands in the piece when it holds no quote and lies within
// the piece, else from a copy: a file of any length needs no more memory than its longest line.
// The cells keep the file's bytes: decoding them is the reader's.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "byte_scan.h"

namespace abitur::batch {

inline constexpr std::size_t kLongestLine = 64 * 1024;

struct CellSpan {  // where a cell lies in its line's text: [begin, end)
    uint32_t begin = 0;
    uint32_t end = 0;
};

struct ScannedLine {
    // The cells' bytes without their quotes, the separator between each two.
    std::string_view text;
    std::span<const CellSpan> cells;  // at least one
    std::size_t line = 0;             // the number of the line it starts on, from 1
    bool high = false;                // whether it holds a byte of 0x80 or above
    // Whether the text is the line as written: it holds no quote, so no cell holds a separator,
    // a quote or a line break.
    bool asWritten = true;
    // The first cell with text after its closing quote.
    std::size_t textAfterQuote = std::string_view::npos;
};

class CsvScanner {
  public:
    // Receives the lines, or why the file is no text table.
    class Receiver {
      public:
        // Returns false to stop the scanning (no further line follows).
        virtual bool line(const ScannedLine& line) = 0;
        // The file is no text table: a NUL byte, a line longer than kLongestLine or a quote
        // never closed; the reason in German. No line follows.
        virtual void unreadable(std::string reason) = 0;

      protected:
        ~Receiver() = default;
    };

    // firstLine: the number of the line the first byte stands on. fileStart: the file's first
    // bytes (up to four), which tell what a file with a NUL byte most likely is.
    // Precondition: the separator is none of '"', '\r', '\n' and '\0'.
    CsvScanner(char separator, std::size_t firstLine, std::string_view fileStart,
               Receiver& receiver)
        : receiver_(receiver),
          separator_(separator),
          finder_({separator, '"', '\n', '\r', '\0'}),
          fileStart_(fileStart),
          line_(firstLine),
          current_{.line = firstLine} {}

    // Takes the next bytes. Returns false once the file is found to be no text table or the
    // receiver stopped; later calls do nothing then.
    bool feed(std::string_view piece);

    // The end of the file: hands on a last line without line break. Returns false as feed.
    bool finish();

    char separator() const { return separator_; }

  private:
    enum class State : uint8_t {
        cellStart,      // nothing of the cell read yet
        unquoted,       // in a cell that did not start with a quote
        quoted,         // between a cell's opening quote and its next quote
        quoteInQuoted,  // right after a quote in a quoted cell: "" or its end
        afterQuote,     // after the closing quote of a cell
        afterReturn     // right after a CR that ended a line, where an LF belongs to it
    };

    void scan(std::string_view piece, ByteFinder<5>::Block block);
    bool byteAfter(std::string_view piece, std::size_t& i);
    void text(std::size_t from, std::size_t to);
    void special(std::string_view piece, std::size_t at);
    void skip(std::string_view piece, std::size_t at);
    // Ends the cell at `end` of the line's text, after making room for `more` cells.
    void endCell(std::size_t end, std::size_t more = 1) {
        if (cellCount_ + more > cells_.size()) {
            cells_.resize(2 * (cellCount_ + more));
        }
        cells_[cellCount_++] = {uint32_t(cellBegin_), uint32_t(end)};
        cellBegin_ = end + 1;  // after the separator
    }
    std::pair<std::size_t, uint64_t> endCells(const ByteFinder<5>::Block& block, uint64_t found,
                                              std::size_t at, bool roomy);
    void endLine(std::string_view piece, std::size_t at);
    // Whether the line as written, up to piece[at], is no longer than kLongestLine; else fails.
    bool within(std::size_t at) { return fed_ + at - lineBegin_ <= kLongestLine || tooLong(); }
    bool tooLong();
    void fail(std::string reason);

    Receiver& receiver_;
    char separator_;
    State state_ = State::cellStart;
    ByteFinder<5> finder_;
    std::string fileStart_;
    // The line's text is text_ followed by the piece's bytes from runBegin_ on: a line without
    // quotes within one piece is never copied.
    std::string text_;
    std::size_t runBegin_ = 0;
    std::vector<CellSpan> cells_;  // the line's first cellCount_, the rest room for more
    std::size_t cellCount_ = 0;
    std::size_t cellBegin_ = 0;
    std::size_t fed_ = 0;        // the bytes of the pieces before this one
    std::size_t lineBegin_ = 0;  // where the line starts, as written, counted as fed_
    std::size_t line_;           // the line the next byte stands on
    ScannedLine current_;        // what is known of the line not yet complete
    bool stopped_ = false;
};

}  // namespace abitur::batch
