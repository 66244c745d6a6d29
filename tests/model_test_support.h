// Helpers shared by the tests of the choice model: running clicks as the window does, and
// short readable descriptions of a matrix and of a CheckResult for comparisons and messages.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur::test {

// Splits "B00 B11 BLL" into its button names.
inline std::vector<std::string_view> buttonNames(std::string_view text) {
    std::vector<std::string_view> names;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        const auto end = text.find(' ');
        names.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    return names;
}

// One click on the named button: its selection command, then the evaluation.
inline CheckResult click(ChoiceMatrix& matrix, std::string_view button) {
    const SelectionCommand* command = findSelectionCommand(button);
    if (command == nullptr) {
        ADD_FAILURE() << "no selection command for button " << button;
        return {};
    }
    runSelectionCommand(matrix, *command);
    return evaluateChoices(matrix);
}

// Starts from the empty choice and clicks the buttons named in `buttons`, in order.
// The result is that of the last click, or the evaluation of the empty choice.
inline CheckResult clickAll(ChoiceMatrix& matrix, std::string_view buttons) {
    resetChoices(matrix);
    CheckResult result = evaluateChoices(matrix);
    for (std::string_view button : buttonNames(buttons)) {
        result = click(matrix, button);
    }
    return result;
}

// The cells of rows 0-5, columns 0-8, that are not 0, named like the button that selects
// them ("B23" is P3 "Mat"); a value other than 1 is added after "=". "-" when there is none.
inline std::string choiceCells(const ChoiceMatrix& matrix) {
    std::string cells;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            const int32_t value = matrix.at(row, column);
            if (value != 0) {
                cells +=
                    (cells.empty() ? "B" : " B") + std::to_string(row) + std::to_string(column);
                if (value != 1) {
                    cells += "=" + std::to_string(value);
                }
            }
        }
    }
    return cells.empty() ? "-" : cells;
}

// The emphasised choice cells, named as in choiceCells.
inline std::string emphasisedCells(const CheckResult& result) {
    std::string cells;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            if (result.choiceEmphasis[row][column]) {
                cells +=
                    (cells.empty() ? "B" : " B") + std::to_string(row) + std::to_string(column);
            }
        }
    }
    return cells.empty() ? "-" : cells;
}

// The seven verdicts as "1234567", with '-' in the place of each rule not met.
inline std::string verdicts(const CheckResult& r) {
    const std::array<bool, 7> met{r.higherWrittenCheck, r.basicWrittenCheck, r.oralCheck,
                                  r.literaryFieldCheck, r.scienceFieldCheck, r.socialFieldCheck,
                                  r.coreSubjectsCheck};
    std::string text;
    for (std::size_t i = 0; i < met.size(); ++i) {
        text += met[i] ? static_cast<char>('1' + i) : '-';
    }
    return text;
}

// The emphasis of Deutsch, Fremdsprache and Mathematik as "DFM", '-' where not emphasised.
inline std::string coreEmphasis(const CheckResult& r) {
    std::string text;
    for (std::size_t i = 0; i < r.coreSubjectEmphasis.size(); ++i) {
        text += r.coreSubjectEmphasis[i] ? "DFM"[i] : '-';
    }
    return text;
}

// The five hint texts in their order, separated by '|': "||Mat|Nat|".
inline std::string hints(const std::array<std::string_view, 5>& texts) {
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        text += (i == 0 ? "" : "|") + std::string(texts[i]);
    }
    return text;
}

// Every field of a CheckResult in one line.
inline std::string describe(const CheckResult& r) {
    return "rules " + verdicts(r) + ", core " + coreEmphasis(r) + ", emphasised " +
           emphasisedCells(r) + ", hints " + (r.hintsRecomputed ? "shown " : "hidden ") +
           hints(r.hintTexts);
}

}  // namespace abitur::test
