// The text of a table's lines: UTF-8 or Windows-1252, as German spreadsheets save "CSV". The
// first line that is not plain ASCII decides the file's encoding (a byte order mark decides it
// for UTF-8 before): UTF-8 when that line is valid UTF-8, else Windows-1252. Plain ASCII reads
// the same in both. A line with a byte above ASCII is read again here, once more for each
// encoding tried.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "csv_scanner.h"

namespace abitur::batch {

enum class Encoding { undecided, utf8, windows1252 };

enum class Decoded {
    asFile,         // in the file's encoding
    otherEncoding,  // only the other of the two encodings reads it: an error of its line
    unreadable,     // neither reads it: the file is no text
};

// A line's text as UTF-8, and where its cells lie in it.
struct DecodedLine {
    std::string_view text;
    std::span<const CellSpan> cells;
    Decoded how = Decoded::asFile;
};

class TextDecoder {
  public:
    // The file started with the byte order mark of UTF-8.
    void startsWithByteOrderMark() { encoding_ = Encoding::utf8; }

    // The line as UTF-8: the line itself when it is in UTF-8, else converted into a buffer of
    // the decoder's, valid until the next call.
    DecodedLine decode(const ScannedLine& line);

    Encoding encoding() const { return encoding_; }

  private:
    bool convert(const ScannedLine& line);

    Encoding encoding_ = Encoding::undecided;
    std::string text_;  // only ever grown, so that no line clears it first
    std::string_view converted_;
    std::vector<CellSpan> cells_;
    // Of each byte above ASCII converted: its place, and by how much the text grew up to it.
    std::vector<std::pair<std::size_t, std::ptrdiff_t>> grown_;
};

}  // namespace abitur::batch
