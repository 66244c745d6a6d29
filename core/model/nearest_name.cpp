// The accepted name nearest to a slip, for the messages about unknown names.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "name_folding.h"
#include "name_lookup.h"

namespace abitur {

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

// A name that may be offered for a slip: as written, its key, what it names (a subject's index in
// kSubjects, or kSubjectCount plus a field's) and whether that is a field.
struct Candidate {
    std::string_view name;
    std::string key;
    std::size_t names;
    bool field;
};

// The subjects' names, then the fields', each made a key once.
const std::vector<Candidate>& candidates() {
    static const std::vector<Candidate> all = [] {
        std::vector<Candidate> c;
        const auto add = [&c](std::string_view name, std::size_t names, bool field) {
            if (!name.empty()) {
                c.push_back({name, nameKey(name), names, field});
            }
        };
        for (std::size_t s = 0; s < kSubjects.size(); ++s) {
            add(kSubjects[s].name, s, false);
            for (std::string_view other : otherNames(kSubjects[s])) {
                add(other, s, false);
            }
        }
        for (const FieldNames& names : kFieldNames) {
            for (const auto& list : {names.longNames, names.shortNames}) {
                for (std::string_view name : list) {
                    add(name, kSubjectCount + std::size_t(names.field), true);
                }
            }
        }
        return c;
    }();
    return all;
}

}  // namespace

std::string_view nearestName(std::string_view cell, bool fields) {
    const std::string key = nameKey(cell.substr(0, kLongestName));
    const Candidate* nearest = nullptr;
    std::size_t distance = static_cast<std::size_t>(-1);
    std::size_t runnerUp = distance;  // the nearest name of anything else
    for (const Candidate& candidate : candidates()) {
        // The difference of the lengths is a lower bound of the distance.
        const std::size_t shorter = std::min(key.size(), candidate.key.size());
        const std::size_t longer = std::max(key.size(), candidate.key.size());
        if ((candidate.field && !fields) || longer - shorter > runnerUp) {
            continue;
        }
        const std::size_t d = editDistance(key, candidate.key);
        if (nearest != nullptr && candidate.names == nearest->names) {
            if (d < distance) {
                distance = d;
                nearest = &candidate;
            }
        } else if (d < distance) {
            runnerUp = distance;
            distance = d;
            nearest = &candidate;
        } else {
            runnerUp = std::min(runnerUp, d);
        }
    }
    const bool plain = nearest != nullptr && 4 * distance <= key.size() && distance < runnerUp;
    return plain ? nearest->name : std::string_view();
}

}  // namespace abitur
