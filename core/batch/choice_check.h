// The checks of one pupil's planned choice as a line of the table gives it, by the model, once
// for each different choice (ChoiceCache). A line that the window could not hold is never changed
// into one it can: the window drops the earlier of two contradicting clicks, but a table has no
// order, so each such contradiction is a problem of the line, and the line gets no verdicts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "name_lookup.h"
#include "planned_choice.h"
#include "year_group.h"

namespace abitur::batch {

// The choice cells of a line. bll is empty when the table has no BLL column.
struct ChoiceCells {
    std::array<std::string_view, kExamSlots> slots;
    std::string_view bll;
};

// The choice the cells name, or nullopt with one German sentence per problem appended to
// `problems`: a name that is no subject or field (with the nearest accepted name), a subject
// that its slot does not offer, Deutsch, Mathematik or Geschichte in two slots, two written
// foreign languages or sciences, the same subject twice.
std::optional<Choice> readChoice(const ChoiceCells& cells, std::vector<std::string>& problems);

// What a line's choice cells give: the problems of the choice, or, when there are none, the
// model's verdicts on it.
struct ChoiceOutcome {
    std::vector<std::string> problems;
    CheckResult result;  // when problems is empty
    Choice choice;       // the choice read, when problems is empty
};

ChoiceOutcome outcomeOf(const ChoiceCells& cells);

// The outcomes of the choices read so far, by the bytes of their cells: a year group's lines
// repeat their choices (a whole state's file holds a few thousand different ones), and finding a
// line's cells here is much quicker than looking up their names and clicking them into the model
// again. The cells are kept whole, so an outcome found is only ever that of the same cells. Up to
// kKept choices of up to kLongestKey bytes are kept; once that many are, the cache starts anew.
class ChoiceCache {
  public:
    // The outcome of the cells, from the cache or made by outcomeOf; valid until the next call.
    // `joined`, when not empty, is the cells as they stand in a line as written, a separator
    // between each two (no cell holds one, so the text tells its cells): the key as it stands.
    const ChoiceOutcome& find(const ChoiceCells& cells, std::string_view joined);

  private:
    static constexpr std::size_t kKept = 4096;
    static constexpr std::size_t kPlaces = 2 * kKept;  // a power of two, at most half filled
    static constexpr std::size_t kLongestKey = 256;
    static constexpr uint32_t kEmpty = UINT32_MAX;

    std::string_view cellsKey(const ChoiceCells& cells);

    struct Entry {
        std::string key;
        bool joined;  // the key is the cells as they stand, else each after a byte of its length
        uint64_t hash;
        ChoiceOutcome outcome;
    };
    std::vector<uint32_t> places_;  // indexes of entries_, by hash; kEmpty where none
    std::vector<Entry> entries_;
    std::string key_;  // the key of cells that are not joined
    ChoiceOutcome uncached_;
};

}  // namespace abitur::batch
