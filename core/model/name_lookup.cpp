#include "name_lookup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "name_folding.h"

namespace abitur {

namespace {

// What a name stands for: a subject of kSubjects, a field, a short form of two subjects (of
// kAmbiguousNames) or a subject without a column (of kSubjectsWithoutColumn); `index` in its table.
struct Meaning {
    enum class Kind : uint8_t { subject, field, ambiguous, withoutColumn } kind;
    std::size_t index = 0;
    ExamField field = ExamField::literaryField;  // of a subject or a field
};

using NameTable = std::vector<std::pair<std::string, Meaning>>;

void addSubjects(NameTable& table) {
    for (std::size_t s = 0; s < kSubjects.size(); ++s) {
        const Meaning meaning{Meaning::Kind::subject, s, fieldOf(kSubjects[s].column)};
        table.emplace_back(nameKey(kSubjects[s].name), meaning);
        for (std::string_view other : otherNames(kSubjects[s])) {
            table.emplace_back(nameKey(other), meaning);
        }
    }
}

// The long names also with the endings of their inflected forms, and with "Aufgabenfeld".
void addFields(NameTable& table) {
    for (const FieldNames& names : kFieldNames) {
        const Meaning meaning{Meaning::Kind::field, 0, names.field};
        for (std::string_view name : names.longNames) {
            if (name.empty()) {
                continue;
            }
            for (std::string_view ending : {"", "e", "es", "en"}) {
                const std::string form = nameKey(name) + std::string(ending);
                table.emplace_back(form, meaning);
                table.emplace_back(form + "aufgabenfeld", meaning);
            }
        }
        for (std::string_view name : names.shortNames) {
            table.emplace_back(nameKey(name), meaning);
        }
    }
}

void addUnread(NameTable& table) {
    for (std::size_t i = 0; i < kAmbiguousNames.size(); ++i) {
        table.emplace_back(nameKey(kAmbiguousNames[i].name), Meaning{Meaning::Kind::ambiguous, i});
    }
    for (std::size_t i = 0; i < kSubjectsWithoutColumn.size(); ++i) {
        const Meaning meaning{Meaning::Kind::withoutColumn, i};
        table.emplace_back(nameKey(kSubjectsWithoutColumn[i].name), meaning);
        for (std::string_view other : otherNames(kSubjectsWithoutColumn[i].otherNames)) {
            table.emplace_back(nameKey(other), meaning);
        }
    }
}

// Every name's key, and what it stands for, sorted by the key; the empty names of the tables'
// unused places left out.
const NameTable& nameTable() {
    static const NameTable table = [] {
        NameTable t;
        addSubjects(t);
        addFields(t);
        addUnread(t);
        std::erase_if(t, [](const auto& entry) { return entry.first.empty(); });
        std::sort(t.begin(), t.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

const Meaning* findMeaning(std::string_view cell) {
    const std::string key = nameKey(cell);
    const NameTable& table = nameTable();
    const auto at =
        std::lower_bound(table.begin(), table.end(), key,
                         [](const auto& entry, std::string_view k) { return entry.first < k; });
    return !key.empty() && at != table.end() && at->first == key ? &at->second : nullptr;
}

}  // namespace

const Subject* findSubject(std::string_view cell) {
    const Meaning* meaning = findMeaning(cell);
    return meaning != nullptr && meaning->kind == Meaning::Kind::subject
               ? &kSubjects[meaning->index]
               : nullptr;
}

std::optional<ExamField> findField(std::string_view cell) {
    const Meaning* meaning = findMeaning(cell);
    const bool named = meaning != nullptr && (meaning->kind == Meaning::Kind::subject ||
                                              meaning->kind == Meaning::Kind::field);
    return named ? std::optional(meaning->field) : std::nullopt;
}

UnknownName explainUnknownName(std::string_view cell, bool fields) {
    const Meaning* meaning = findMeaning(cell);
    if (meaning != nullptr && meaning->kind == Meaning::Kind::ambiguous) {
        const AmbiguousName& name = kAmbiguousNames[meaning->index];
        return {UnknownName::Kind::ambiguous, name.subjects[0], name.subjects[1]};
    }
    if (meaning != nullptr && meaning->kind == Meaning::Kind::withoutColumn) {
        return {UnknownName::Kind::withoutColumn, kSubjectsWithoutColumn[meaning->index].name};
    }
    const std::string_view nearest = nearestName(cell, fields);
    return {nearest.empty() ? UnknownName::Kind::unknown : UnknownName::Kind::slip, nearest};
}

std::vector<NameList> knownNameLists() {
    std::vector<NameList> lists(4);
    lists[0].heading = "Fächer (Spalten P1 bis P5):";
    for (const Subject& subject : kSubjects) {
        lists[0].entries.push_back(
            std::string(subject.name) +
            (subject.otherNames.empty() ? "" : ": " + std::string(subject.otherNames)) +
            (oralOnly(subject) ? " (nur P5)" : ""));
    }
    lists[1].heading = "Fächer, für die das Fenster keine Spalte hat:";
    for (const SubjectWithoutColumn& subject : kSubjectsWithoutColumn) {
        lists[1].entries.push_back(std::string(subject.name) + ": " +
                                   std::string(subject.otherNames));
    }
    lists[2].heading = "Kurzformen mehrerer Fächer, die nicht gelesen werden:";
    for (const AmbiguousName& name : kAmbiguousNames) {
        lists[2].entries.push_back(std::string(name.name) + " (" + std::string(name.subjects[0]) +
                                   " oder " + std::string(name.subjects[1]) + ")");
    }
    lists[3].heading = "Aufgabenfelder (Spalte BLL; auch ein Fach steht für sein Aufgabenfeld):";
    for (const FieldNames& field : kFieldNames) {
        std::string entry;
        for (const auto& names : {field.longNames, field.shortNames}) {
            for (std::string_view name : names) {
                entry += name.empty() ? "" : (entry.empty() ? "" : ", ") + std::string(name);
            }
        }
        lists[3].entries.push_back(entry);
    }
    return lists;
}

}  // namespace abitur
