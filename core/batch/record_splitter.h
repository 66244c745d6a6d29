// Splits the bytes of a text table into its records, the lines of the table, as a spreadsheet
// saves them: a line ends at LF, CRLF or a lone CR, except inside a quoted cell, where line
// breaks belong to the cell (RFC 4180). Fed in pieces of any size, it hands on each record as
// soon as it is complete, so that a file of any length needs no more memory than its longest
// line.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace abitur::batch {

inline constexpr std::size_t kLongestRecord = 64 * 1024;

// A record's bytes without its line break, and the number of the line it starts on (from 1).
struct RawRecord {
    std::string_view bytes;
    std::size_t line = 0;
    bool quotes = false;  // whether it holds a '"' (else its cells need no unquoting)
    bool ascii = false;   // whether it is known to hold no byte above 0x7F (else it may)
};

class RecordSplitter {
  public:
    // Receives the records. Returns false to stop the splitting (no further record follows).
    class Receiver {
      public:
        virtual bool record(const RawRecord& record) = 0;

      protected:
        ~Receiver() = default;
    };

    explicit RecordSplitter(Receiver& receiver) : receiver_(receiver) {}

    // The cells' separator, once known. Until then (in the header line) a quote opens a quoted
    // part wherever it stands; afterwards only at the start of a cell, as RFC 4180 has it, and
    // a quote inside an unquoted cell is an ordinary character.
    void setSeparator(char separator) { separator_ = separator; }

    // Takes the next bytes. Returns false once the file cannot be read as text lines (error()
    // says why) or the receiver stopped; later calls do nothing then.
    bool feed(std::string_view bytes);

    // The end of the file: hands on a last record without line break. Returns false as feed.
    bool finish();

    // Why the file is no text table, in German; empty while it is one.
    const std::string& error() const { return error_; }

  private:
    enum class State { plain, quoted, quoteInQuoted, afterCarriageReturn };

    static std::size_t nextSpecial(std::string_view bytes, std::size_t i, bool& ascii);
    bool wholeLine(char c) const;
    bool lineEnd(std::string_view bytes, char c, bool ascii);
    bool take(char c);
    bool endRecord();
    bool append(std::string_view bytes);
    bool fail(std::string reason);
    void noteFileStart(std::string_view bytes);
    std::string binaryReason() const;

    Receiver& receiver_;
    char separator_ = 0;
    State state_ = State::plain;
    std::string record_;
    bool quotes_ = false;
    std::size_t line_ = 1;        // the line the next byte stands on
    std::size_t recordLine_ = 1;  // the line the current record started on
    bool stopped_ = false;
    std::string error_;
    std::array<unsigned char, 4> fileStart_{};
    std::size_t fileStartSize_ = 0;
};

}  // namespace abitur::batch
