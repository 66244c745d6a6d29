// The form in which names are compared: lower case, ä, ö, ü and ß written out as ae, oe, ue and
// ss, blanks around the name dropped and runs of blanks inside it made one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace abitur {

// Longer texts name nothing; the longest accepted name folds to 59 bytes.
inline constexpr std::size_t kLongestName = 96;

// The folded form, empty when the text is longer than kLongestName.
std::string fold(std::string_view text);

// The form in which names are looked up: folded, without any blanks and dots ("Ev. Religion",
// "ev.Religion" and "EvReligion" all give "evreligion"). Empty when the text is longer than
// kLongestName.
std::string nameKey(std::string_view text);

}  // namespace abitur
