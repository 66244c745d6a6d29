// Joining the pieces of a message: one call and one allocation per message, which keeps the
// reader's many German messages small in the page's WebAssembly.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace abitur::batch {

std::string concat(std::initializer_list<std::string_view> parts);

// The number in decimal digits.
std::string number(std::size_t n);

// The text between German quotation marks: „text“.
std::string quoted(std::string_view text);

// Appends the text with each control character (C0, DEL, C1) replaced by U+FFFD, so that no text
// of a file can steer a terminal.
void appendShown(std::string& out, std::string_view text);

}  // namespace abitur::batch
