#include "choice_check.h"

#include <algorithm>

#include "byte_scan.h"
#include "cell_text.h"
#include "messages.h"

namespace abitur::batch {

namespace {

// The message for a name that is none, with why it is none when the cell holds a letter. slot: 0
// to 4 for P1 to P5, kExamSlots for BLL. `unknown` is set when nothing known comes near the name.
std::string unknownName(std::size_t slot, std::string_view cell, bool& unknown) {
    const bool letter = std::any_of(cell.begin(), cell.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    });
    const bool field = slot == kExamSlots;
    if (!letter) {
        return message::unknownName(slot, cell, nullptr);
    }
    const UnknownName why = explainUnknownName(cell, field);
    unknown = unknown || why.kind == UnknownName::Kind::unknown;
    return message::unknownName(slot, cell, &why);
}

// Some of the slots P1 to P5, in order.
using Slots = std::vector<std::size_t>;

// The slots among the first `count` whose subject lies in the column.
Slots slotsWith(const Choice& choice, int32_t column, std::size_t count) {
    Slots slots;
    for (std::size_t s = 0; s < count; ++s) {
        if (choice.subjects[s] != nullptr && choice.subjects[s]->column == column) {
            slots.push_back(s);
        }
    }
    return slots;
}

// Deutsch, Mathematik and Geschichte: in one of P1 to P5 at most.
void checkOnce(const Choice& choice, std::vector<std::string>& problems) {
    for (int32_t column : {Deu, Mat, Ges}) {
        const auto slots = slotsWith(choice, column, kExamSlots);
        if (slots.size() > 1) {
            problems.push_back(message::inOneExamOnly(choice.subjects[slots[0]]->name, slots));
        }
    }
}

// A foreign language and a science: in one written slot at most.
void checkWrittenOnce(const Choice& choice, std::vector<std::string>& problems) {
    constexpr std::pair<int32_t, std::string_view> kKinds[] = {{Spr, "Fremdsprachen"},
                                                               {Nat, "Naturwissenschaften"}};
    for (const auto& [column, kind] : kKinds) {
        const auto slots = slotsWith(choice, column, kExamSlots - 1);
        if (slots.size() > 1) {
            std::vector<std::string_view> subjects;
            for (std::size_t s : slots) {
                subjects.push_back(choice.subjects[s]->name);
            }
            problems.push_back(message::writtenTwice(kind, subjects, slots));
        }
    }
}

// The same language or science written and again in P5: the window cannot see it, since it
// knows only "a foreign language" and "a natural science".
void checkSameSubjectTwice(const Choice& choice, std::vector<std::string>& problems) {
    const Subject* oral = choice.subjects[P5];
    if (oral == nullptr || oral->anyOfItsKind || (oral->column != Spr && oral->column != Nat)) {
        return;
    }
    for (std::size_t s = 0; s < kExamSlots - 1; ++s) {
        if (choice.subjects[s] == oral) {
            problems.push_back(message::sameSubjectTwice(oral->name, s));
        }
    }
}

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

// The key's bytes mixed eight at a time; the last eight are read as the last word, so that no
// byte after the key is read.
uint64_t hashOf(std::string_view key, bool joined) {
    uint64_t hash = key.size() * 2 + (joined ? 1 : 0);
    if (key.size() >= 8) {
        for (std::size_t i = 0; i + 8 < key.size(); i += 8) {
            hash = (hash ^ scan::wordAt(key.data() + i)) * kMix;
        }
        hash = (hash ^ scan::wordAt(key.data() + key.size() - 8)) * kMix;
    } else {
        uint64_t word = 0;
        for (char c : key) {
            word = word << 8 | static_cast<unsigned char>(c);
        }
        hash = (hash ^ word) * kMix;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

std::optional<Choice> readChoice(const ChoiceCells& cells, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    bool unknown = false;
    Choice choice;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        const std::string_view cell = trimmed(cells.slots[s]);
        if (cell.empty()) {
            continue;
        }
        choice.subjects[s] = findSubject(cell);
        if (choice.subjects[s] == nullptr) {
            problems.push_back(unknownName(s, cell, unknown));
        } else if (oralOnly(*choice.subjects[s]) && s != P5) {
            problems.push_back(message::oralOnly(s, choice.subjects[s]->name));
        }
    }
    if (const std::string_view bll = trimmed(cells.bll); !bll.empty()) {
        choice.bll = findField(bll);
        if (!choice.bll) {
            problems.push_back(unknownName(kExamSlots, bll, unknown));
        }
    }
    // Among the subjects that are known, also when others are not.
    checkOnce(choice, problems);
    checkWrittenOnce(choice, problems);
    checkSameSubjectTwice(choice, problems);
    if (unknown) {
        problems.emplace_back(message::kKnownNames);
    }
    return problems.size() == before ? std::optional(choice) : std::nullopt;
}

ChoiceOutcome outcomeOf(const ChoiceCells& cells) {
    ChoiceOutcome outcome;
    if (const std::optional<Choice> read = readChoice(cells, outcome.problems)) {
        outcome.result = checkChoice(*read);
        outcome.choice = *read;
    }
    return outcome;
}

const ChoiceOutcome& ChoiceCache::find(const ChoiceCells& cells, std::string_view joined) {
    const bool isJoined = !joined.empty();
    const std::string_view key = isJoined ? joined : cellsKey(cells);
    if (key.empty() || key.size() > kLongestKey) {
        uncached_ = outcomeOf(cells);
        return uncached_;
    }
    if (places_.empty() || entries_.size() == kKept) {
        places_.assign(kPlaces, kEmpty);
        entries_.clear();
    }
    const uint64_t hash = hashOf(key, isJoined);
    std::size_t at = hash & (kPlaces - 1);
    for (; places_[at] != kEmpty; at = (at + 1) & (kPlaces - 1)) {
        const Entry& entry = entries_[places_[at]];
        if (entry.hash == hash && entry.joined == isJoined && entry.key == key) {
            return entry.outcome;
        }
    }
    places_[at] = uint32_t(entries_.size());
    return entries_.emplace_back(Entry{std::string(key), isJoined, hash, outcomeOf(cells)}).outcome;
}

// The cells one after the other, each after a byte of its length, so that no two different rows
// of cells give the same key. Empty when the key would be longer than kLongestKey.
std::string_view ChoiceCache::cellsKey(const ChoiceCells& cells) {
    key_.clear();
    for (std::string_view cell : {cells.slots[0], cells.slots[1], cells.slots[2], cells.slots[3],
                                  cells.slots[4], cells.bll}) {
        key_ += static_cast<char>(cell.size());  // a cell too long for it makes the key too long
        key_ += cell;
    }
    return key_.size() <= kLongestKey ? std::string_view(key_) : std::string_view();
}

}  // namespace abitur::batch
