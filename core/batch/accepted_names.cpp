#include "accepted_names.h"

#include <string>
#include <utility>
#include <vector>

#include "name_folding.h"
#include "recent_cells.h"

namespace abitur::batch {

// The window's columns: 0 Deu, 1 Spr, 2 "Mus/Kun", 3 Mat, 4 Nat, 5 "Inf", 6 Ges,
// 7 "Geo/Soz/Eth EvR/Psy/Rkd/Wil". The foreign languages are those of the state's upper schools.
const std::array<Subject, kSubjectCount> kSubjects{{
    {"Deutsch", 0, {"Deu", "De"}},
    {"Fremdsprache", 1, {"Spr"}, true},
    {"Englisch", 1, {"En", "Eng"}},
    {"Französisch", 1, {"Fr", "Frz", "Franz"}},
    {"Latein", 1, {"La", "Lat"}},
    {"Russisch", 1, {"Ru", "Rus"}},
    {"Spanisch", 1, {"Sp", "Spa"}},
    {"Altgriechisch", 1, {"Griechisch", "Gr", "Grc"}},
    {"Musik", 2, {"Mu", "Mus"}},
    {"Kunst", 2, {"Ku", "Kun", "Kunsterziehung"}},
    {"Mathematik", 3, {"Mat", "Ma", "Mathe"}},
    {"Naturwissenschaft", 4, {"Nat"}, true},
    {"Biologie", 4, {"Bi", "Bio"}},
    {"Chemie", 4, {"Ch", "Che"}},
    {"Physik", 4, {"Ph", "Phy"}},
    {"Informatik", 5, {"Inf", "If"}},
    {"Geschichte", 6, {"Ges", "Ge", "Gesch"}},
    {"Geografie", 7, {"Geographie", "Geo"}},
    {"Sozialkunde", 7, {"Soz", "Sk"}},
    {"Ethik", 7, {"Eth", "Et"}},
    {"Evangelische Religion", 7, {"EvR", "ReE", "Evangelischer Religionsunterricht"}},
    {"Katholische Religion", 7, {"KaR", "ReK", "Katholischer Religionsunterricht"}},
    {"Psychologie", 7, {"Psy"}},
    {"Rechtskunde", 7, {"Rkd", "Rk"}},
    {"Wirtschaftslehre", 7, {"Wil", "Wi", "Wirtschaft"}},
}};

const std::array<FieldNames, 3> kFieldNames{{
    {ExamField::literaryField,
     {"literarisch-sprachlich-künstlerisch", "sprachlich-literarisch-künstlerisch"},
     {"LSK", "SLK"}},
    {ExamField::scienceField,
     {"mathematisch-naturwissenschaftlich", "mathematisch-naturwissenschaftlich-technisch"},
     {"MN", "MNT"}},
    {ExamField::socialField, {"gesellschaftswissenschaftlich"}, {"GW"}},
}};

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

// Every folded name, and what it stands for.
const NameTable& nameTable() {
    static const NameTable table = [] {
        NameTable t;
        addSubjects(t);
        addFields(t);
        return t;
    }();
    return table;
}

// FNV-1a: short names hash in a few cycles.
uint32_t nameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// The folded names in an open-addressing table: every line looks up six cells.
class NameIndex {
  public:
    NameIndex() {
        for (const auto& entry : nameTable()) {
            std::size_t at = nameHash(entry.first) & kMask;
            while (slots_[at] != nullptr) {
                at = (at + 1) & kMask;
            }
            slots_[at] = &entry;
        }
    }

    const Meaning* find(std::string_view folded) const {
        for (std::size_t at = nameHash(folded) & kMask; slots_[at] != nullptr;
             at = (at + 1) & kMask) {
            if (slots_[at]->first == folded) {
                return &slots_[at]->second;
            }
        }
        return nullptr;
    }

  private:
    static constexpr std::size_t kSize = 512;  // over four times the names, so probes stay short
    static constexpr std::size_t kMask = kSize - 1;
    std::array<const NameTable::value_type*, kSize> slots_{};
};

const Meaning* foldAndFind(std::string_view cell) {
    static const NameIndex index;
    Folded folded;
    foldInto(cell, folded);
    return folded.view().empty() ? nullptr : index.find(folded.view());
}

const Meaning* findMeaning(std::string_view cell) {
    thread_local RecentCells<const Meaning*> recent;
    return recent.find(cell, foldAndFind);
}

}  // namespace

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
