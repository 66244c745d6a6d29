#include "csv_report.h"

#include <algorithm>

#include "messages.h"
#include "report_columns.h"

namespace abitur::batch {

bool isFormulaLike(std::string_view text) {
    const char first = text.empty() ? ' ' : text.front();
    if (first == '=' || first == '+' || first == '-' || first == '@') {
        return true;
    }
    // A tab or CR before the formula hides it from a look at the first character only; a cell of
    // nothing but blanks holds no formula.
    return (first == '\t' || first == '\r') &&
           text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

void appendCsvCell(std::string& out, std::string_view text, char separator) {
    const bool neutralised = isFormulaLike(text);
    const bool quoted = std::any_of(text.begin(), text.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\r' || c == '\n';
    });
    if (!quoted) {
        out += neutralised ? "'" : "";
        out += text;
        return;
    }
    out += neutralised ? "\"'" : "\"";
    for (std::size_t quote = text.find('"'); quote != text.npos; quote = text.find('"')) {
        out += text.substr(0, quote + 1);
        out += '"';  // "" for a quote in the cell
        text.remove_prefix(quote + 1);
    }
    out += text;
    out += '"';
}

// The result's cell of a line without an error, after a separator.
const std::string& CsvReport::resultCell(const Pupil& pupil) {
    std::size_t key = verdictBits(pupil.result);
    for (std::size_t slot = 0; slot < kExamSlots; ++slot) {
        const auto& row = pupil.result.choiceEmphasis[slot];
        const bool filled = std::find(row.begin(), row.end(), true) != row.end();
        key |= std::size_t(filled) << (kRuleCount + slot);
    }
    std::string& result = resultCells_[key];
    if (result.empty()) {
        std::string words;
        message::appendResult(words, pupil);
        result += separator_;
        appendCsvCell(result, words, separator_);
    }
    return result;
}

void CsvReport::header(const Header& header) {
    separator_ = header.separator;
    header_ = header;
    row_ = RowDescription(header_);
    text_ += "\xEF\xBB\xBF";  // the byte order mark of UTF-8
    for (std::size_t i = 0; i < row_.columns().size(); ++i) {
        cell(row_.columns()[i].head, i == 0);
    }
    text_ += "\r\n";
    for (std::string& result : resultCells_) {
        result.clear();
    }
    // The verdicts' cells of every combination of verdicts, written once.
    for (std::size_t bits = 0; bits < verdictCells_.size(); ++bits) {
        verdictCells_[bits].clear();
        for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
            verdictCells_[bits] += separator_;
            verdictCells_[bits] += (bits >> rule) & 1 ? "ja" : "nein";
        }
    }
}

void CsvReport::pupil(const Pupil& pupil) {
    tally_.count(pupil);
    // Cells that need no quotes and hold no formula are the line's text as it stands.
    if (!pupil.joined.empty() &&
        std::none_of(pupil.cells.begin(), pupil.cells.end(),
                     [](std::string_view c) { return isFormulaLike(c); })) {
        text_ += pupil.joined;
    } else {
        for (std::size_t i = 0; i < pupil.cells.size(); ++i) {
            cell(pupil.cells[i], i == 0);
        }
    }
    const auto& columns = row_.columns();
    for (auto column = columns.begin() + std::ptrdiff_t(row_.fileColumns());
         column != columns.end(); ++column) {
        addedCell(*column, pupil);
    }
    text_ += "\r\n";
    flushIfFull();
}

// A cell that the report adds. The verdicts' cells are written at the first rule's, all at once.
void CsvReport::addedCell(const ReportColumn& column, const Pupil& pupil) {
    const bool checked = pupil.error.empty();
    switch (column.role) {
        case ColumnRole::result:
            if (checked) {
                text_ += resultCell(pupil);
            } else {
                words_.clear();
                message::appendResult(words_, pupil);
                cell(words_);
            }
            break;
        case ColumnRole::verdict:
            if (column.index == 0 && checked) {
                text_ += verdictCells_[verdictBits(pupil.result)];
            } else if (column.index == 0) {
                text_.append(kRuleCount, separator_);
            }
            break;
        case ColumnRole::hint:
            words_.clear();
            if (checked) {
                appendReplaceable(words_, pupil.result, pupil.choice);
            }
            cell(words_);
            break;
        case ColumnRole::error:
            cell(pupil.error);
            break;
        default:
            break;
    }
}

void CsvReport::cell(std::string_view text, bool first) {
    if (!first) {
        text_ += separator_;
    }
    appendCsvCell(text_, text, separator_);
}

}  // namespace abitur::batch
