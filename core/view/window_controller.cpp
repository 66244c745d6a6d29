/*
 * Keeps the choice and the verdicts last shown in step: a click changes the matrix, the rules are
 * evaluated afresh, and the result is compared with the remembered verdicts to word the
 * announcement. Closing returns both to the start state.
 */
#include "window_controller.h"

#include "selection_commands.h"
#include "verdict_announcement.h"

namespace abitur::view {

WindowController::WindowController() {
    resetChoices(matrix_);
}

ClickAnswer WindowController::click(std::string_view object) {
    if (object == kClosingPicture) {
        return close();
    }
    const SelectionCommand* command = findSelectionCommand(object);
    if (command == nullptr) {
        return {};
    }
    runSelectionCommand(matrix_, *command);
    const CheckResult result = evaluateChoices(matrix_);
    ClickAnswer answer{.handled = true,
                       .hintsBlanked = command->button == "BLL",
                       .display = displayState(result),
                       .announcement = verdictAnnouncement(shown_, result)};
    // Replaced only now, because the announcement above needs the verdicts from before the click.
    shown_ = result;
    return answer;
}

DisplayState WindowController::start() {
    // No evaluation runs here, so the default result has to match the verdicts of the empty
    // choice.
    return displayState(CheckResult{});
}

// The choice is forgotten: the window starts again as it opened, and no verdict is spoken.
ClickAnswer WindowController::close() {
    resetChoices(matrix_);
    shown_ = CheckResult{};
    return {.handled = true,
            .closes = true,
            .hintsBlanked = true,
            .display = start(),
            .announcement = {}};
}

}  // namespace abitur::view
