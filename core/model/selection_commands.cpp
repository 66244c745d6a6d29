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
    {"B00", P1, Deu, kAll},  {"B01", P1, Spr, kWritten}, {"B03", P1, Mat, kAll},
    {"B04", P1, Nat, kWritten}, {"B06", P1, Ges, kAll},
    {"B10", P2, Deu, kAll},  {"B11", P2, Spr, kWritten}, {"B13", P2, Mat, kAll},
    {"B14", P2, Nat, kWritten}, {"B16", P2, Ges, kAll},
    {"B20", P3, Deu, kAll},  {"B21", P3, Spr, kWritten}, {"B23", P3, Mat, kAll},
    {"B24", P3, Nat, kWritten}, {"B26", P3, Ges, kAll},
    {"B30", P4, Deu, kAll},  {"B31", P4, Spr, kWritten}, {"B33", P4, Mat, kAll},
    {"B34", P4, Nat, kWritten}, {"B36", P4, Ges, kAll},
    {"B40", P5, Deu, kAll},  {"B41", P5, Spr, kNone},    {"B42", P5, wpflLiterary, kNone},
    {"B43", P5, Mat, kAll},  {"B44", P5, Nat, kNone},    {"B45", P5, wpflScience, kNone},
    {"B46", P5, Ges, kAll},  {"B47", P5, wpflSocial, kNone},
    {"B52", BLL, wpflLiterary, kNone}, {"B55", BLL, wpflScience, kNone},
    {"B58", BLL, bllSocial, kNone},
    {"BLL", BLL, kTotalsColumn, kNone},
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
