#include "accepted_names.h"

#include <algorithm>
#include <cstring>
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

// A folded name, kept without allocating: most cells are looked up once per line.
class Folded {
  public:
    void add(char c) {
        if (size_ < data_.size()) {
            data_[size_] = c;
        }
        ++size_;
    }
    void add(std::string_view text) {
        for (char c : text) {
            add(c);
        }
    }
    void markTooLong() { size_ = data_.size() + 1; }
    bool empty() const { return size_ == 0; }
    // Empty when the text was too long to be any name.
    std::string_view view() const {
        return size_ <= data_.size() ? std::string_view(data_.data(), size_) : std::string_view();
    }

  private:
    std::array<char, 2 * kLongestName> data_;
    std::size_t size_ = 0;
};

// The folded form of ä, ö, ü, ß (either case) and ẞ at text[i], or empty.
std::string_view foldedLetter(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    length = 2;
    if (byte(0) == 0xC3 && i + 1 < text.size()) {
        switch (byte(1)) {
            case 0x84:
            case 0xA4:
                return "ae";
            case 0x96:
            case 0xB6:
                return "oe";
            case 0x9C:
            case 0xBC:
                return "ue";
            case 0x9F:
                return "ss";
            default:
                return {};
        }
    }
    length = 3;
    if (byte(0) == 0xE1 && i + 2 < text.size() && byte(1) == 0xBA && byte(2) == 0x9E) {
        return "ss";
    }
    return {};
}

// Appends the folded form of one character at text[i] and returns the bytes it took.
std::size_t foldOne(std::string_view text, std::size_t i, Folded& out) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
        out.add(static_cast<char>(c - 'A' + 'a'));
        return 1;
    }
    std::size_t length = 1;
    if (static_cast<unsigned char>(c) >= 0x80) {
        const std::string_view letter = foldedLetter(text, i, length);
        if (!letter.empty()) {
            out.add(letter);
            return length;
        }
    }
    out.add(c);
    return 1;
}

bool isNoBreakSpace(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) == 0xA0;
}

// The form in which names are compared, as findSubject describes it.
void foldInto(std::string_view text, Folded& out) {
    if (text.size() > kLongestName) {
        out.markTooLong();
        return;
    }
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        if (isBlank(text[i]) || isNoBreakSpace(text, i)) {
            blank = true;
            i += isBlank(text[i]) ? 1 : 2;
            continue;
        }
        if (blank && !out.empty()) {
            out.add(' ');
        }
        blank = false;
        i += foldOne(text, i, out);
    }
}

std::string fold(std::string_view text) {
    Folded folded;
    foldInto(text, folded);
    return std::string(folded.view());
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

// The answers for the cells last asked about, as they were written: a year group's table repeats
// a handful of spellings (and of slips) in every line, and comparing the bytes is quicker than
// folding them again. Only short cells are kept, so the cache stays small.
template <typename Answer>
class RecentCells {
  public:
    template <typename Ask>
    Answer find(std::string_view cell, Ask ask) {
        if (cell.size() > kLongestKept) {
            return ask(cell);
        }
        const Words words = wordsOf(cell);
        Entry& entry = entries_[slot(words, cell.size())];
        if (!entry.used || entry.size != cell.size() || entry.words != words) {
            entry.words = words;
            entry.size = cell.size();
            entry.answer = ask(cell);
            entry.used = true;
        }
        return entry.answer;
    }

  private:
    static constexpr std::size_t kLongestKept = 24;
    static constexpr std::size_t kEntries = 256;

    // A cell of up to 24 bytes as three words: its first, middle and last eight bytes, which
    // overlap for shorter cells; for cells below eight bytes, the bytes and zeros.
    using Words = std::array<uint64_t, 3>;
    static Words wordsOf(std::string_view cell) {
        Words words{};
        const std::size_t n = cell.size();
        if (n < 8) {
            for (std::size_t i = 0; i < n; ++i) {
                words[0] |= uint64_t(static_cast<unsigned char>(cell[i])) << (8 * i);
            }
            return words;
        }
        std::memcpy(&words[0], cell.data(), 8);
        std::memcpy(&words[1], cell.data() + n / 2 - 4, 8);
        std::memcpy(&words[2], cell.data() + n - 8, 8);
        return words;
    }
    static std::size_t slot(const Words& w, std::size_t size) {
        const uint64_t mixed = (w[0] * 0x9E3779B97F4A7C15ULL) ^ (w[2] + size);
        return std::size_t((mixed * 0x9E3779B97F4A7C15ULL) >> 56) % kEntries;
    }

    struct Entry {
        Words words{};
        std::size_t size = 0;
        Answer answer{};
        bool used = false;
    };
    std::array<Entry, kEntries> entries_{};
};

const Meaning* findMeaning(std::string_view cell) {
    thread_local RecentCells<const Meaning*> recent;
    return recent.find(cell, foldAndFind);
}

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

// The nearest name, searched for.
std::string_view nearestOf(std::string_view cell, bool fields) {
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
    thread_local RecentCells<std::string_view> subjects;
    thread_local RecentCells<std::string_view> subjectsAndFields;
    const auto ask = [fields](std::string_view text) { return nearestOf(text, fields); };
    return (fields ? subjectsAndFields : subjects).find(cell, ask);
}

}  // namespace abitur::batch
