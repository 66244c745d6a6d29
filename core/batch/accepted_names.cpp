#include "accepted_names.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "name_folding.h"

namespace abitur::batch {

namespace {

// What a folded name stands for: a subject (its index) or a field.
struct Meaning {
    std::size_t subject = kSubjectCount;  // kSubjectCount: a field name
    ExamField field = ExamField::literaryField;
};

using NameTable = std::vector<std::pair<std::string, Meaning>>;

void addSubjects(NameTable& table) {
    for (std::size_t s = 0; s < kSubjects.size(); ++s) {
        const Meaning meaning{s, fieldOf(kSubjects[s].column)};
        table.emplace_back(fold(kSubjects[s].name), meaning);
        for (std::string_view other : kSubjects[s].otherNames) {
            if (!other.empty()) {
                table.emplace_back(fold(other), meaning);
            }
        }
    }
}

void addFields(NameTable& table) {
    for (const FieldNames& names : kFieldNames) {
        const Meaning meaning{kSubjectCount, names.field};
        for (std::string_view name : names.longNames) {
            if (name.empty()) {
                continue;
            }
            for (std::string_view ending : {"", "e", "es", "en"}) {
                const std::string form = fold(name) + std::string(ending);
                table.emplace_back(form, meaning);
                table.emplace_back(form + " aufgabenfeld", meaning);
            }
        }
        for (std::string_view name : names.shortNames) {
            if (!name.empty()) {
                table.emplace_back(fold(name), meaning);
            }
        }
    }
}

// Every folded name, and what it stands for, sorted by the folded name.
const NameTable& nameTable() {
    static const NameTable table = [] {
        NameTable t;
        addSubjects(t);
        addFields(t);
        std::sort(t.begin(), t.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

const Meaning* findMeaning(std::string_view cell) {
    const std::string name = fold(cell);
    const NameTable& table = nameTable();
    const auto at =
        std::lower_bound(table.begin(), table.end(), name,
                         [](const auto& entry, std::string_view n) { return entry.first < n; });
    return !name.empty() && at != table.end() && at->first == name ? &at->second : nullptr;
}

// A header cell as column names are compared: folded, without a remark in brackets at its end,
// without blanks and dots.
std::string columnKey(std::string_view cell) {
    std::string key = fold(cell);
    if (const std::size_t open = key.find('('); open != std::string::npos && key.back() == ')') {
        key.resize(open);
    }
    std::erase_if(key, [](char c) { return c == ' ' || c == '.'; });
    return key;
}

// Whether the key is the pattern with its '#' standing for a digit 1 to 5; that digit's slot.
std::optional<std::size_t> slotOf(std::string_view key, std::string_view pattern) {
    const std::size_t digit = pattern.find('#');
    if (key.size() != pattern.size() || key.substr(0, digit) != pattern.substr(0, digit) ||
        key.substr(digit + 1) != pattern.substr(digit + 1) || key[digit] < '1' ||
        key[digit] > '5') {
        return std::nullopt;
    }
    return std::size_t(key[digit] - '1');
}

}  // namespace

std::size_t choiceColumnNamed(std::string_view cell) {
    const std::string key = columnKey(cell);
    for (std::string_view name : kSlotColumnNames) {
        if (const std::optional<std::size_t> slot = slotOf(key, columnKey(name))) {
            return *slot;
        }
    }
    for (std::string_view name : kBllColumnNames) {
        if (key == columnKey(name)) {
            return kBllColumnName;
        }
    }
    return kNoChoiceColumn;
}

const Subject* findSubject(std::string_view cell) {
    const Meaning* meaning = findMeaning(cell);
    return meaning != nullptr && meaning->subject < kSubjectCount ? &kSubjects[meaning->subject]
                                                                  : nullptr;
}

std::optional<ExamField> findField(std::string_view cell) {
    const Meaning* meaning = findMeaning(cell);
    return meaning != nullptr ? std::optional(meaning->field) : std::nullopt;
}

}  // namespace abitur::batch
