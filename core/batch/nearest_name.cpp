// The accepted name nearest to a slip, for the messages about unknown names.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "accepted_names.h"
#include "name_folding.h"

namespace abitur::batch {

namespace {

// The number of single-byte insertions, deletions and substitutions from a to b.
// Precondition: b is at most kLongestName * 2 bytes long.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::array<std::size_t, 2 * kLongestName + 1> row;
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t changed = diagonal + (a[i - 1] != b[j - 1] ? 1 : 0);
            const std::size_t dropped = std::min(row[j], row[j - 1]) + 1;
            row[j] = std::min(changed, dropped);
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A name that may be offered for a slip: as written, folded, and whether it names a field.
struct Candidate {
    std::string_view name;
    std::string folded;
    bool field;
};

// The subjects' names, then the fields', each folded once.
const std::vector<Candidate>& candidates() {
    static const std::vector<Candidate> all = [] {
        std::vector<Candidate> c;
        const auto add = [&c](std::string_view name, bool field) {
            if (!name.empty()) {
                c.push_back({name, fold(name), field});
            }
        };
        for (const Subject& subject : kSubjects) {
            add(subject.name, false);
            for (std::string_view other : subject.otherNames) {
                add(other, false);
            }
        }
        for (const FieldNames& names : kFieldNames) {
            for (const auto& list : {names.longNames, names.shortNames}) {
                for (std::string_view name : list) {
                    add(name, true);
                }
            }
        }
        return c;
    }();
    return all;
}

}  // namespace

std::string_view nearestName(std::string_view cell, bool fields) {
    const std::string folded = fold(cell.substr(0, kLongestName));
    std::string_view nearest;
    std::size_t distance = static_cast<std::size_t>(-1);
    for (const Candidate& candidate : candidates()) {
        // The difference of the lengths is a lower bound of the distance.
        const std::size_t shorter = std::min(folded.size(), candidate.folded.size());
        const std::size_t longer = std::max(folded.size(), candidate.folded.size());
        if ((candidate.field && !fields) || longer - shorter >= distance) {
            continue;
        }
        const std::size_t d = editDistance(folded, candidate.folded);
        if (d < distance) {
            distance = d;
            nearest = candidate.name;
        }
    }
    return nearest;
}

}  // namespace abitur::batch
