/*
 * Translates a CheckResult into the look of each changing control, without touching a widget. The
 * places of the controls in the layout are searched once, on first use, and shared by displayState
 * and blankHints. displayState then copies the verdicts into faces in a fixed order and starts the
 * hints from their blank state.
 */
#include "display_state.h"

#include <string>

#include "accessible_names.h"
#include "layout.h"

namespace abitur::view {

namespace {

struct ChoiceButton {
    std::size_t record;
    int32_t row;
    int32_t column;
};

// The places of the changing controls in the layout, found once by their names: a choice
// button's name gives its cell ("B34": row 3, column 4), a hint button's its column ("B63": 3).
struct Controls {
    std::array<ChoiceButton, kChoiceButtonCount> choices{};
    std::array<std::size_t, 3> core{};
    std::array<std::size_t, 2 * kRuleCount> pictures{};
    std::array<std::size_t, kHintCount> hints{};
};

std::string buttonName(char row, int32_t column) {
    return std::string{'B', row, char('0' + column)};
}

Controls findControls() {
    Controls c;
    std::size_t next = 0;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            // Not every cell has a button: there is no "B02", for example, so a name that is not
            // found is skipped.
            if (const auto* r = layout::findRecord(buttonName(char('0' + row), column))) {
                // The checked at() throws if the layout ever holds more choice buttons than
                // kChoiceButtonCount.
                c.choices.at(next++) = {layout::recordIndex(r->name), row, column};
            }
        }
    }
    for (std::size_t i = 0; i < kCoreColumns.size(); ++i) {
        c.core[i] = layout::recordIndex(buttonName('7', kCoreColumns[i]));
    }
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
        c.pictures[i] = layout::recordIndex("IMG" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < kHintColumns.size(); ++i) {
        c.hints[i] = layout::recordIndex(buttonName('6', kHintColumns[i]));
    }
    return c;
}

const Controls& controls() {
    static const Controls found = findControls();
    return found;
}

}  // namespace

DisplayState displayState(const CheckResult& result) {
    const Controls& c = controls();
    DisplayState state;
    // Runs on through both loops, so the core subjects' buttons land right behind the 31 choice
    // buttons.
    std::size_t b = 0;
    for (const ChoiceButton& choice : c.choices) {
        const bool chosen =
            result.choiceEmphasis[std::size_t(choice.row)][std::size_t(choice.column)];
        // The buttons of the special learning achievement keep their size.
        const int size = choice.row == BLL ? 0 : (chosen ? kChoiceEmphasisSize : kRegularSize);
        state.buttons[b++] = {choice.record, chosen, size};
    }
    for (std::size_t i = 0; i < c.core.size(); ++i) {
        const bool emphasised = result.coreSubjectEmphasis[i];
        state.buttons[b++] = {c.core[i], emphasised, emphasised ? kCoreEmphasisSize : kRegularSize};
    }
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        const bool met = result.*kRuleVerdicts[rule];
        // Exactly one picture of a pair is visible. Rule 3 uses places 6 and 7, which are IMG7 and
        // IMG8; when it is met, IMG7 is hidden and IMG8 shown.
        state.pictures[2 * rule] = {c.pictures[2 * rule], !met};
        state.pictures[2 * rule + 1] = {c.pictures[2 * rule + 1], met};
    }
    state.hintsRecomputed = result.hintsRecomputed;
    // Blank faces come first, so a column without a hint text keeps its record and its "nicht
    // ersetzen" name.
    state.hints = blankHints();
    if (result.hintsRecomputed) {
        for (std::size_t i = 0; i < kHintCount; ++i) {
            if (!result.hintTexts[i].empty()) {
                state.hints[i].caption = result.hintTexts[i];
                state.hints[i].accessibleName = hintAccessibleName(kHintColumns[i], true);
            }
        }
    }
    return state;
}

std::array<HintFace, kHintCount> blankHints() {
    std::array<HintFace, kHintCount> hints;
    for (std::size_t i = 0; i < kHintCount; ++i) {
        hints[i].record = controls().hints[i];
        hints[i].accessibleName = hintAccessibleName(kHintColumns[i], false);
    }
    return hints;
}

}  // namespace abitur::view
