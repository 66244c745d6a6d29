// What the reports make of a pupil: the seven verdicts as bits, the window's hints, and the
// counts of a summary.
#pragma once

#include <cstddef>
#include <string>

#include "year_group.h"

namespace abitur::batch {

// The seven verdicts as bits: bit r is set when rule r (from 0) is met.
std::size_t verdictBits(const CheckResult& result);

inline bool allRulesMet(const CheckResult& result) {
    return verdictBits(result) == (std::size_t(1) << kRuleCount) - 1;
}

// Appends the replacement hints that the window shows for the result, in the order of its hint
// buttons (the captions that are not blank), joined by ", "; nothing when no BLL is assigned.
void appendHintList(std::string& out, const CheckResult& result);

// The counts of a report's summary.
struct Tally {
    std::size_t pupils = 0;
    std::size_t allMet = 0;
    std::size_t open = 0;    // checked, with at least one rule not met
    std::size_t errors = 0;  // lines with an error

    void count(const Pupil& pupil);
};

}  // namespace abitur::batch
