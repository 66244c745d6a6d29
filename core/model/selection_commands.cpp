#include "selection_commands.h"

#include <algorithm>

namespace abitur {

namespace {
constexpr ColumnRule kNone = ColumnRule::none;
constexpr ColumnRule kAll = ColumnRule::clearColumnInWrittenAndOral;
constexpr ColumnRule kWritten = ColumnRule::clearColumnInWritten;
}  // namespace

// "Deu", "Mat" and "Ges" stand in at most one of P1-P5; "Spr" and "Nat" in at most one
// written slot, with P5 free to repeat them; the "wpfl" subjects of P5 and the BLL row
// clear nothing but their own row.
// clang-format off
const std::array<SelectionCommand, kSelectionCommandCount> kSelectionCommands{{
    {"B00", P1, 0, kAll},  {"B01", P1, 1, kWritten}, {"B03", P1, 3, kAll},
    {"B04", P1, 4, kWritten}, {"B06", P1, 6, kAll},
    {"B10", P2, 0, kAll},  {"B11", P2, 1, kWritten}, {"B13", P2, 3, kAll},
    {"B14", P2, 4, kWritten}, {"B16", P2, 6, kAll},
    {"B20", P3, 0, kAll},  {"B21", P3, 1, kWritten}, {"B23", P3, 3, kAll},
    {"B24", P3, 4, kWritten}, {"B26", P3, 6, kAll},
    {"B30", P4, 0, kAll},  {"B31", P4, 1, kWritten}, {"B33", P4, 3, kAll},
    {"B34", P4, 4, kWritten}, {"B36", P4, 6, kAll},
    {"B40", P5, 0, kAll},  {"B41", P5, 1, kNone},    {"B42", P5, 2, kNone},
    {"B43", P5, 3, kAll},  {"B44", P5, 4, kNone},    {"B45", P5, 5, kNone},
    {"B46", P5, 6, kAll},  {"B47", P5, 7, kNone},
    {"B52", BLL, 2, kNone}, {"B55", BLL, 5, kNone},  {"B58", BLL, 8, kNone},
    {"BLL", BLL, 9, kNone},
}};
// clang-format on

void runSelectionCommand(ChoiceMatrix& matrix, const SelectionCommand& command) {
    selectChoice(matrix, command.row, command.column);
    switch (command.rule) {
        case ColumnRule::none:
            break;
        case ColumnRule::clearColumnInWrittenAndOral:
            clearColumnInWrittenAndOral(matrix, command.row, command.column);
            break;
        case ColumnRule::clearColumnInWritten:
            clearColumnInWritten(matrix, command.row, command.column);
            break;
    }
}

const SelectionCommand* findSelectionCommand(std::string_view button) {
    const auto found =
        std::find_if(kSelectionCommands.begin(), kSelectionCommands.end(),
                     [button](const SelectionCommand& c) { return c.button == button; });
    return found == kSelectionCommands.end() ? nullptr : &*found;
}

}  // namespace abitur
