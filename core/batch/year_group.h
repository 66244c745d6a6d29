// A year group's table as the reader hands it on: its header, then one pupil per line, each
// either checked by the model or with the line's error, then the end of the file.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "planned_choice.h"

namespace abitur::batch {

inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

struct Header {
    char separator = ';';
    std::size_t line = 0;                               // its line in the file, from 1
    std::vector<std::string> names;                     // the header's cells as read, in order
    std::array<std::size_t, kExamSlots> slotColumns{};  // the columns of P1 to P5
    std::size_t bllColumn = kNoColumn;
    // The lines before it that were not empty, passed over as titles or group headings.
    std::vector<std::size_t> skippedLines;

    // Whether the column holds a choice (P1 to P5, BLL) rather than the pupil's identification.
    bool isChoiceColumn(std::size_t column) const {
        return column == bllColumn ||
               std::find(slotColumns.begin(), slotColumns.end(), column) != slotColumns.end();
    }
};

struct Pupil {
    std::size_t line = 0;                     // where the pupil's line starts in the file, from 1
    std::span<const std::string_view> cells;  // one per column of the header, as read
    // The line's text in UTF-8 when it is its cells joined by the separator: it has one cell per
    // column, and none holds a separator, a quote or a line break. Else empty.
    std::string_view joined;
    std::string_view error;     // the line's error, "Zeile 4, Spalte P3: …"; empty when checked
    std::string_view problems;  // the error after its line number: "Spalte P3: …"
    bool unknownName = false;   // the error names a name that nothing known comes near
    CheckResult result;         // the model's evaluation, when it was checked
    Choice choice;              // what the model evaluated, when it was checked
};

// Receives what the reader reads: the header first and once, then the pupils, then end() when
// the whole file was read (not when it turned out unreadable).
class YearGroupSink {
  public:
    virtual void header(const Header& header) = 0;
    virtual void pupil(const Pupil& pupil) = 0;
    virtual void end() {}

  protected:
    ~YearGroupSink() = default;
};

}  // namespace abitur::batch
