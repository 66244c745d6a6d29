// The 32 selection commands: what each button that changes the choice does to the matrix.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "choice_matrix.h"

namespace abitur {

// The second step of a selection command, after selectChoice.
enum class ColumnRule : int32_t { none, clearColumnInWrittenAndOral, clearColumnInWritten };

struct SelectionCommand {
    std::string_view button;  // layout name of the button, "B" + row digit + column digit or "BLL"
    int32_t row;
    int32_t column;
    ColumnRule rule;
};

inline constexpr std::size_t kSelectionCommandCount = 32;

// All 32 commands: the 31 choice buttons row by row, then the clearing button BLL.
extern const std::array<SelectionCommand, kSelectionCommandCount> kSelectionCommands;

// Runs selectChoice with the command's row and column, then its column rule.
void runSelectionCommand(ChoiceMatrix& matrix, const SelectionCommand& command);

// The command of the named button, or nullptr when the button changes no choice.
const SelectionCommand* findSelectionCommand(std::string_view button);

}  // namespace abitur
