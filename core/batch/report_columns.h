// What the reports make of each pupil's verdicts, written once for the CSV report, the readable
// report and the page's table (the columns themselves are described in row_description.h): the
// verdicts as bits, whether all rules are met, the window's hints as a list; and the counts of a
// summary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "exam_names.h"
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

// Appends what the BLL may replace as the reports and the page name it: each subject whose hint
// the window shows, by the pupil's own subject and its slot, in the order of the hint buttons,
// the last after " oder ": "Mathematik (P3) oder Biologie (P4)". Nothing when the BLL is not
// assigned or may replace nothing. Precondition: `choice` is the choice evaluated to `result`.
inline void appendReplaceable(std::string& out, const CheckResult& result, const Choice& choice) {
    std::string_view named[kHintColumns.size()];
    std::size_t slots[kHintColumns.size()];
    std::size_t count = 0;
    for (std::size_t h = 0; h < kHintColumns.size() && result.hintsRecomputed; ++h) {
        if (result.hintTexts[h].empty()) {
            continue;
        }
        // A hint is given for a written exam at the basic level: P3 or P4.
        for (std::size_t s = 2; s < 4; ++s) {
            const Subject* subject = choice.subjects[s];
            if (subject != nullptr && subject->column == kHintColumns[h]) {
                named[count] = subject->name;
                slots[count++] = s;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        out += i == 0 ? "" : i + 1 == count ? " oder " : ", ";
        out += named[i];
        out += " (";
        out += slotName(slots[i]);
        out += ')';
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
