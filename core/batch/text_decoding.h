// The text of a table's lines: UTF-8 (with or without the byte order mark) or Windows-1252, as
// German spreadsheets save "CSV". The first line that is not plain ASCII decides the file's
// encoding: UTF-8 when it is valid UTF-8, else Windows-1252. Plain ASCII reads the same in both.
#pragma once

#include <string>
#include <string_view>

namespace abitur::batch {

enum class Encoding { undecided, utf8, windows1252 };

enum class Decoded {
    asFile,         // in the file's encoding
    otherEncoding,  // only the other of the two encodings reads it: an error of its line
    unreadable,     // neither reads it: the file is no text
};

class TextDecoder {
  public:
    // The line's text as UTF-8: a view of `bytes` itself, or of `buffer` when converted.
    // firstRecord: the file's first line, which may start with the byte order mark.
    // Precondition: bytes holds no NUL.
    std::string_view decode(std::string_view bytes, bool firstRecord, std::string& buffer,
                            Decoded& how);

    Encoding encoding() const { return encoding_; }

  private:
    Encoding encoding_ = Encoding::undecided;
};

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8. False, with buffer unspecified, when a byte is one of the five that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool windows1252ToUtf8(std::string_view bytes, std::string& buffer);

}  // namespace abitur::batch
