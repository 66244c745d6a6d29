#include "verdicts.h"

namespace abitur::batch {

std::size_t verdictBits(const CheckResult& result) {
    std::size_t bits = 0;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        bits |= (result.*kRuleVerdicts[rule] ? std::size_t(1) : 0) << rule;
    }
    return bits;
}

// The window's hint buttons take their captions from the hint texts when the BLL is assigned
// (view::displayState), and keep them unseen otherwise.
void appendHintList(std::string& out, const CheckResult& result) {
    const std::size_t start = out.size();
    for (std::string_view hint : result.hintTexts) {
        if (result.hintsRecomputed && !hint.empty()) {
            out += out.size() > start ? ", " : "";
            out += hint;
        }
    }
}

void Tally::count(const Pupil& pupil) {
    ++pupils;
    ++(!pupil.error.empty() ? errors : allRulesMet(pupil.result) ? allMet : open);
}

}  // namespace abitur::batch
