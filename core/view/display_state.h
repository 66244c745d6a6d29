// What the window shows of an evaluation, control by control. Both editions apply it as it is:
// the desktop to its widgets, the browser edition to its page.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "rule_evaluation.h"

namespace abitur::view {

// Font sizes in pixels at 96 pixels per inch: 8, 10 and 12 points.
inline constexpr int kRegularSize = 11;
inline constexpr int kCoreEmphasisSize = 13;
inline constexpr int kChoiceEmphasisSize = 16;

// A button's font. A bold button is a chosen one, which screen readers are told as well.
struct ButtonFace {
    std::size_t record = 0;  // the button's place in layout::kLayout
    bool bold = false;
    int pixelSize = 0;  // 0: the size stays as it is (the buttons of the BLL row)

    bool operator==(const ButtonFace&) const = default;
};

// One picture of a verdict pair.
struct PictureShown {
    std::size_t record = 0;
    bool visible = false;

    bool operator==(const PictureShown&) const = default;
};

// A replacement-hint button: its caption (empty when blank) and its name for screen readers, which
// says for a blank one that the special learning achievement cannot replace that subject.
struct HintFace {
    std::size_t record = 0;
    std::string_view caption;
    std::string_view accessibleName;

    bool operator==(const HintFace&) const = default;
};

inline constexpr std::size_t kChoiceButtonCount = 31;
inline constexpr std::size_t kHintCount = 5;

struct DisplayState {
    // The 31 choice buttons row by row (B00 ... B58), then B70, B71 and B73.
    std::array<ButtonFace, kChoiceButtonCount + 3> buttons;
    // IMG1 to IMG14: for each rule its thumbs-down picture, then its thumbs-up picture.
    std::array<PictureShown, 2 * kRuleCount> pictures;
    // False: the hint buttons keep their captions (hints below are blank then).
    bool hintsRecomputed = false;
    // B60, B61, B63, B64 and B66.
    std::array<HintFace, kHintCount> hints;

    bool operator==(const DisplayState&) const = default;
};

// What the controls show for the result; every field follows one field of the result.
DisplayState displayState(const CheckResult& result);

// The five hint buttons blank, as the clearing button leaves them before its evaluation, each with
// its name for the blank state.
std::array<HintFace, kHintCount> blankHints();

}  // namespace abitur::view
