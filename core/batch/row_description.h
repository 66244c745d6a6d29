// One description of a report's row, which every output walks: the readable report, the report
// as a table (--csv), and the page's table and printout. The file's columns come first, in the
// file's order, then the columns the reports add: the result in words ("Ergebnis"), one verdict
// per rule under the rule's name, the window's hints ("kann ersetzen") and the line's error
// ("Fehler"). Which of the file's columns identify the pupil and which are only carried along is
// decided here, once per file, from the columns' names (column_names.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "column_names.h"
#include "year_group.h"

namespace abitur::batch {

enum class ColumnRole : uint8_t {
    identifying,  // a file's column that identifies the pupil (Identity says how)
    choice,       // one of P1 to P5 or the BLL, as the file has it
    carried,      // any other column of the file: a remark, an e-mail address
    result,       // the result in words (message::appendResult)
    verdict,      // "ja" or "nein" for one rule, empty on a line with an error
    hint,         // what the BLL may replace (appendHintList)
    error,        // the line's error
};

struct ReportColumn {
    ColumnRole role;
    std::string_view head;  // the file's name of the column, or the report's heading
    // A file's column: its place among the file's columns; a choice: also its slot (0 to 4, or
    // kExamSlots for the BLL) in `slot`; a verdict: its rule (the order of kRuleVerdicts).
    std::size_t index = 0;
    std::size_t slot = 0;
    Identity identity = Identity::none;
};

// The description of the rows of a file with the given header.
class RowDescription {
  public:
    // Precondition: the header outlives the description (the heads are its names).
    explicit RowDescription(const Header& header);
    RowDescription() = default;

    const std::vector<ReportColumn>& columns() const { return columns_; }
    // The file's columns are the first fileColumns() of columns(); the added ones follow.
    std::size_t fileColumns() const { return fileColumns_; }

  private:
    std::vector<ReportColumn> columns_;
    std::size_t fileColumns_ = 0;
};

// The names of the roles and identities, as the page's scripts know them: "identifying", "name".
std::string_view roleName(ColumnRole role);
std::string_view identityName(Identity identity);

}  // namespace abitur::batch
