#include "accepted_names.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// Longer texts name nothing; the longest accepted name folds to 59 bytes.
constexpr std::size_t kLongestName = 96;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Appends the folded form of one character at text[i] and returns the bytes it took.
std::size_t foldOne(std::string_view text, std::size_t i, std::string& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<char>(c - 'A' + 'a');
        return 1;
    }
    if (byte(0) == 0xC3 && i + 1 < text.size()) {
        switch (byte(1)) {
            case 0x84:
            case 0xA4:
                out += "ae";
                return 2;  // Ä ä
            case 0x96:
            case 0xB6:
                out += "oe";
                return 2;  // Ö ö
            case 0x9C:
            case 0xBC:
                out += "ue";
                return 2;  // Ü ü
            case 0x9F:
                out += "ss";
                return 2;  // ß
            default:
                break;
        }
    }
    if (byte(0) == 0xE1 && i + 2 < text.size() && byte(1) == 0xBA && byte(2) == 0x9E) {
        out += "ss";  // ẞ
        return 3;
    }
    out += c;
    return 1;
}

bool isNoBreakSpace(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) == 0xA0;
}

// The form in which names are compared, as findSubject describes it. Empty when the text is
// too long to be any name.
std::string fold(std::string_view text) {
    std::string out;
    if (text.size() > kLongestName) {
        return out;
    }
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        if (isBlank(text[i]) || isNoBreakSpace(text, i)) {
            blank = true;
            i += isBlank(text[i]) ? 1 : 2;
            continue;
        }
        if (blank && !out.empty()) {
            out += ' ';
        }
        blank = false;
        i += foldOne(text, i, out);
    }
    return out;
}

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

// Every folded name, sorted for binary search.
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
    const std::string folded = fold(cell);
    const NameTable& table = nameTable();
    const auto found = std::lower_bound(
        table.begin(), table.end(), folded,
        [](const auto& entry, const std::string& key) { return entry.first < key; });
    return found != table.end() && found->first == folded ? &found->second : nullptr;
}

// The number of single-byte insertions, deletions and substitutions from a to b.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct Nearest {
    std::string folded;
    std::string_view name;
    std::size_t distance = static_cast<std::size_t>(-1);

    void consider(std::string_view candidate) {
        if (candidate.empty()) {
            return;
        }
        const std::size_t d = editDistance(folded, fold(candidate));
        if (d < distance) {
            distance = d;
            name = candidate;
        }
    }
};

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

std::string_view nearestName(std::string_view cell, bool fields) {
    Nearest nearest{fold(cell.substr(0, kLongestName))};
    for (const Subject& subject : kSubjects) {
        nearest.consider(subject.name);
        for (std::string_view other : subject.otherNames) {
            nearest.consider(other);
        }
    }
    for (const FieldNames& names : kFieldNames) {
        for (std::string_view name : names.longNames) {
            nearest.consider(fields ? name : std::string_view());
        }
        for (std::string_view name : names.shortNames) {
            nearest.consider(fields ? name : std::string_view());
        }
    }
    return nearest.name;
}

}  // namespace abitur::batch
