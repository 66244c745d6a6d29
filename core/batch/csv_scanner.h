// The cells and lines of a text table, as spreadsheets write them (RFC 4180): cells end at the
// separator, lines at LF, CRLF or a lone CR; a cell that starts with a quote runs to the next
// single quote, takes separators and line breaks as its text, and "" in it is one quote; a quote
// elsewhere is an ordinary character. The separator is known before the first byte.
//
// The scanner looks at each byte once, as the bytes arrive in pieces of any size, and hands on
// each line as soon as it is complete: a file of any length needs no more memory than its
// longest line. The usual line, without quotes and within one piece, is read in one go and
// handed on where it stands in the piece; others go through the state machine into a copy. The
// cells keep the file's bytes: decoding them is the reader's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "byte_scan.h"

namespace abitur::batch {

inline constexpr std::size_t kLongestLine = 64 * 1024;

// Where a cell lies in its line's text: [begin, end).
struct CellSpan {
    uint32_t begin = 0;
    uint32_t end = 0;
};

// One line of the table.
struct ScannedLine {
    // The cells' bytes without their quotes, with the separator between each two: every cell is
    // a part of it, and a line without quotes is the text of the file as it stands.
    std::string_view text;
    std::span<const CellSpan> cells;  // at least one
    std::size_t line = 0;             // the number of the line it starts on, from 1
    bool high = false;                // whether it holds a byte of 0x80 or above
    // Whether it holds a quote (of a quoted cell, or as a character): without one, no cell holds
    // a separator, a quote or a line break.
    bool quotes = false;
    // The first cell (from 0) with text after its closing quote, or npos when there is none.
    std::size_t textAfterQuote = std::string_view::npos;
};

class CsvScanner {
  public:
    // Receives the lines. Returns false to stop the scanning (no further line follows).
    class Receiver {
      public:
        virtual bool line(const ScannedLine& line) = 0;

      protected:
        ~Receiver() = default;
    };

    // firstLine: the number of the line the first byte stands on.
    // Precondition: the separator is none of '"', '\r', '\n' and '\0'.
    CsvScanner(char separator, std::size_t firstLine, Receiver& receiver)
        : receiver_(receiver),
          separator_(separator),
          bytes_({separator, '"', '\n', '\r', '\0'}),
          line_(firstLine),
          lineStart_(firstLine) {}

    // Takes the next bytes. Returns false once the file is found to be no text table (error())
    // or the receiver stopped; later calls do nothing then.
    bool feed(std::string_view bytes);

    // The end of the file: hands on a last line without line break. Returns false as feed.
    bool finish();

    // Why the file is no text table (a NUL byte, a line longer than kLongestLine, a quote never
    // closed), in German; empty while it is one.
    const std::string& error() const { return error_; }
    bool binary() const { return binary_; }  // whether the error is a NUL byte
    // The line that the line not yet complete starts on.
    std::size_t lineStart() const { return lineStart_; }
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

    bool plainLine(std::size_t& i);
    bool text(std::string_view run);
    bool special(char c);
    bool count(std::size_t bytes);
    void endCell();
    bool endLine();
    bool failBinary();
    bool fail(std::string reason);

    Receiver& receiver_;
    char separator_;
    State state_ = State::cellStart;
    ByteFinder<5> bytes_;     // the bytes that end a run
    std::string_view piece_;  // the bytes being fed
    std::string text_;        // of the line not yet complete
    std::vector<CellSpan> cells_;
    std::size_t cellBegin_ = 0;
    std::size_t length_ = 0;  // of the line as written: with its quotes, without its line break
    bool high_ = false;
    bool quotes_ = false;
    std::size_t textAfterQuote_ = std::string_view::npos;
    std::size_t line_;       // the line the next byte stands on
    std::size_t lineStart_;  // the line the current line started on
    bool stopped_ = false;
    std::string error_;
    bool binary_ = false;
};

}  // namespace abitur::batch
