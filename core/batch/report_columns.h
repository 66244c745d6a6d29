// What the reports make of each pupil's verdicts, written once for the CSV report, the readable
// report and the page's table (the columns themselves are described in row_description.h): the
// verdicts as bits, whether all rules are met, the window's hints as a list; and the counts of a
// summary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rule_evaluation.h"
#include "year_group.h"

namespace abitur::batch {

// The seven verdicts as bits: bit r is set when rule r (from 0) is met.
inline std::size_t verdictBits(const CheckResult& result) {
    std::size_t bits = 0;
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        bits |= (result.*kRuleVerdicts[rule] ? std::size_t(1) : 0) << rule;
    }
    return bits;
}

inline bool allRulesMet(const CheckResult& result) {
    return verdictBits(result) == (std::size_t(1) << kRuleCount) - 1;
}

// Appends the replacement hints that the window shows for the result, in the order of its hint
// buttons, joined by ", ": the hint texts, which give the buttons their captions when the BLL is
// assigned (as the window's display state shows them); nothing when it is not.
inline void appendHintList(std::string& out, const CheckResult& result) {
    const std::size_t start = out.size();
    for (std::string_view hint : result.hintTexts) {
        if (result.hintsRecomputed && !hint.empty()) {
            out += out.size() > start ? ", " : "";
            out += hint;
        }
    }
}

// The counts of a report's summary.
struct Tally {
    std::size_t pupils = 0;
    std::size_t allMet = 0;
    std::size_t open = 0;          // checked, with at least one rule not met
    std::size_t errors = 0;        // lines with an error
    std::size_t unknownNames = 0;  // lines with a name that nothing known comes near

    void count(const Pupil& pupil) {
        ++pupils;
        unknownNames += pupil.unknownName ? 1 : 0;
        ++(!pupil.error.empty() ? errors : allRulesMet(pupil.result) ? allMet : open);
    }
};

}  // namespace abitur::batch
