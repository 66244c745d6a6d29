#include "text_report.h"

#include <array>
#include <charconv>

#include "cell_text.h"
#include "messages.h"
#include "report_columns.h"

namespace abitur::batch {

namespace {

constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kBoldRed = "\x1b[1;31m";
constexpr std::string_view kReset = "\x1b[0m";

}  // namespace

void TextReport::header(const Header& header) {
    skipped_ = message::skippedLines(header);
    identifying_.clear();
    for (std::size_t column = 0; column < header.names.size(); ++column) {
        if (!header.isChoiceColumn(column)) {
            identifying_.push_back(column);
        }
    }
}

void TextReport::pupil(const Pupil& pupil) {
    tally_.count(pupil);
    identification(pupil);
    verdicts(pupil);
    out_.text() += '\n';
    out_.flushIfFull();
}

void TextReport::end() {
    out_.text() += '\n';
    out_.text() += message::summary(tally_);
    out_.text() += '\n';
    if (!skipped_.empty()) {
        out_.text() += skipped_;
        out_.text() += '\n';
    }
}

void TextReport::identification(const Pupil& pupil) {
    using namespace std::string_view_literals;
    std::string& out = out_.text();
    out += "Zeile "sv;
    std::array<char, 24> digits;
    const auto [end, ok] = std::to_chars(digits.begin(), digits.end(), pupil.line);
    out.append(digits.data(), end);
    std::string_view separator = " · "sv;
    for (std::size_t column : identifying_) {
        const std::string_view cell = trimmed(pupil.cells[column]);
        if (!cell.empty()) {
            out += separator;
            appendShown(out, cell);
            separator = ", "sv;
        }
    }
    out += ": "sv;
}

void TextReport::verdicts(const Pupil& pupil) {
    std::string& out = out_.text();
    if (!pupil.error.empty()) {
        coloured(out, kBoldRed, "Fehler:");
        out += ' ';
        appendShown(out, pupil.problems);
        return;
    }
    const CheckResult& result = pupil.result;
    if (allRulesMet(result)) {
        coloured(out, kGreen, "alle Regeln erfüllt");
    } else {
        coloured(out, kRed, "nicht erfüllt:");
        std::string_view separator = " ";
        for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
            if (!(result.*kRuleVerdicts[rule])) {
                out += separator;
                out += ruleName(rule);
                separator = "; ";
            }
        }
    }
    if (result.hintsRecomputed) {
        std::string hints;
        appendHintList(hints, result);
        out += hints.empty() ? "; die BLL kann keine Prüfung ersetzen" : "; BLL kann ersetzen: ";
        out += hints;
    }
}

void TextReport::coloured(std::string& out, std::string_view colour, std::string_view text) const {
    if (colour_) {
        out += colour;
    }
    out += text;
    if (colour_) {
        out += kReset;
    }
}

}  // namespace abitur::batch
