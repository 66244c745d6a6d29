// Feeds arbitrary sequences of button clicks to the choice model: each byte is one click, on the
// button of selection command (byte mod 32), run as the window runs it (the selection command,
// then the evaluation). After every click the matrix must keep its invariants, its choices must
// be what the plain wording of the selection rules gives, and the evaluation must agree with
// the slot-by-slot formulation of the examination rules (tests/model_reference.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model_reference.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace {

using namespace abitur;

[[noreturn]] void fail(std::size_t click, const SelectionCommand& command,
                       const std::string& what) {
    std::fprintf(stderr, "model_fuzzer: click %zu on %.*s: %s\n", click,
                 static_cast<int>(command.button.size()), command.button.data(), what.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The run's start: an all-zero matrix, emptied by the window's creation handler.
    ChoiceMatrix matrix;
    resetChoices(matrix);
    reference::Filling choices = reference::fillingOf(matrix);

    for (std::size_t i = 0; i < size; ++i) {
        const SelectionCommand& command = kSelectionCommands[data[i] % kSelectionCommandCount];
        runSelectionCommand(matrix, command);
        const CheckResult result = evaluateChoices(matrix);

        if (std::string broken = reference::brokenChoiceInvariant(matrix); !broken.empty()) {
            fail(i, command, "invariant " + broken);
        }
        if (std::string broken = reference::brokenTotalsInvariant(matrix); !broken.empty()) {
            fail(i, command, "invariant " + broken);
        }
        choices = reference::afterClick(choices, command);
        if (reference::fillingOf(matrix) != choices) {
            fail(i, command, "the choices differ from the selection rules");
        }
        if (!(result == reference::expectedResult(choices))) {
            fail(i, command, "the evaluation differs from the rules slot by slot");
        }
    }
    return 0;
}
