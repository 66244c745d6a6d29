/*
 * Translates a planned choice into button commands and replays them on a reset matrix, so that it
 * is evaluated through the same commands as clicks.
 */
#include "planned_choice.h"

namespace abitur {

namespace {

// The button of each choice cell, by row and column; nullptr where there is none.
using CommandTable = std::array<std::array<const SelectionCommand*, kMatrixColumns>, kSlotCount>;

const SelectionCommand* commandOf(int32_t row, int32_t column) {
    static const CommandTable table = [] {
        CommandTable t{};
        for (const SelectionCommand& command : kSelectionCommands) {
            // The entries point into kSelectionCommands itself, so callers own nothing.
            t[std::size_t(command.row)][std::size_t(command.column)] = &command;
        }
        return t;
    }();
    return table[std::size_t(row)][std::size_t(column)];
}

}  // namespace

std::vector<const SelectionCommand*> clicksOf(const Choice& choice) {
    std::vector<const SelectionCommand*> clicks;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (choice.subjects[s] != nullptr) {
            // The slot's index serves as its matrix row. Empty slots add no click, but a filled
            // one needs a button in its cell, because checkChoice dereferences every entry.
            clicks.push_back(commandOf(int32_t(s), choice.subjects[s]->column));
        }
    }
    if (choice.bll) {
        clicks.push_back(commandOf(BLL, bllColumn(*choice.bll)));
    }
    return clicks;
}

CheckResult checkChoice(const Choice& choice) {
    ChoiceMatrix matrix;
    resetChoices(matrix);
    for (const SelectionCommand* click : clicksOf(choice)) {
        runSelectionCommand(matrix, *click);
    }
    // The evaluation also writes totals into the matrix, which ends here; only the result is kept.
    return evaluateChoices(matrix);
}

}  // namespace abitur
