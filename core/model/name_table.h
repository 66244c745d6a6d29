// The table of every name that exam_names.h gives, by its key (name_folding.h): what the lookup
// finds a cell's whole key in, and what the rules for the forms schools write (name_rules.cpp)
// find the rest of a cell in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "choice_matrix.h"

namespace abitur {

// What a name stands for: a subject of kSubjects, a field, a short form of two subjects (of
// kAmbiguousNames) or a subject without a column (of kSubjectsWithoutColumn); `index` in its table.
struct Meaning {
    enum class Kind : uint8_t { subject, field, ambiguous, withoutColumn } kind;
    std::size_t index = 0;
    ExamField field = ExamField::literaryField;  // of a subject or a field
};

using NameEntry = std::pair<std::string, Meaning>;

// What the key names exactly; nullptr when no name has it.
const Meaning* meaningOfKey(std::string_view key);

// The entries whose keys begin with `start`, in the order of their keys.
std::span<const NameEntry> entriesBeginningWith(std::string_view start);

}  // namespace abitur
