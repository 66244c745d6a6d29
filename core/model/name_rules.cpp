// Reading a cell as a subject or a field: by the table of names first, then, only where the
// cell's whole key is no name of the table, by the rules for the forms schools write: notes on an
// exam's level or form, a religion's confession, an abbreviation with a dot, and in the BLL's
// column the words of a field's name. So no name that the table gives changes its meaning, and a
// rule never chooses between two subjects: where two fit, the cell names neither.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "name_folding.h"
#include "name_lookup.h"
#include "name_table.h"

namespace abitur {

namespace {

// What a cell reads as. `names`: of an ambiguous cell, the two things it may mean; of a subject
// without a column, its name.
struct Reading {
    enum class Kind : uint8_t {
        none,
        subject,
        field,
        ambiguous,
        withoutColumn,
        presenceOnly
    } kind = Kind::none;
    std::size_t subject = 0;  // in kSubjects, of a subject
    ExamField field = ExamField::literaryField;
    std::array<std::string_view, 2> names;

    bool read() const { return kind == Kind::subject || kind == Kind::field; }
};

Reading fromMeaning(const Meaning& meaning) {
    switch (meaning.kind) {
        case Meaning::Kind::subject:
            return {Reading::Kind::subject, meaning.index, meaning.field};
        case Meaning::Kind::field:
            return {Reading::Kind::field, 0, meaning.field};
        case Meaning::Kind::ambiguous:
            return {.kind = Reading::Kind::ambiguous,
                    .names = kAmbiguousNames[meaning.index].subjects};
        case Meaning::Kind::withoutColumn:
            return {.kind = Reading::Kind::withoutColumn,
                    .names = {kSubjectsWithoutColumn[meaning.index].name}};
    }
    return {};
}

Reading byKey(std::string_view key) {
    const Meaning* meaning = meaningOfKey(key);
    return meaning != nullptr ? fromMeaning(*meaning) : Reading{};
}

// What a reading names, for telling two apart: a subject, a field, a subject without a column.
std::string_view nameOf(const Reading& reading) {
    return reading.kind == Reading::Kind::subject ? kSubjects[reading.subject].name
           : reading.kind == Reading::Kind::field
               ? kFieldNames[std::size_t(reading.field)].longNames[0]
               : reading.names[0];
}

// An abbreviation with a dot ("Biol.", "Sozialk."): the one subject (with fields: or field) whose
// name or other names begin with the three or more letters before it. In the BLL's column only the
// field counts, so names of one field are one reading.
Reading abbreviation(std::string_view key, bool fields) {
    Reading found;
    for (const auto& [name, meaning] : entriesBeginningWith(key)) {
        if (meaning.kind == Meaning::Kind::ambiguous ||
            (meaning.kind == Meaning::Kind::field && !fields)) {
            continue;
        }
        const Reading reading = fromMeaning(meaning);
        if (found.kind == Reading::Kind::none || nameOf(found) == nameOf(reading)) {
            found = found.kind == Reading::Kind::none ? reading : found;
        } else if (fields && found.read() && reading.read() && found.field == reading.field) {
            found = {Reading::Kind::field, 0, found.field};
        } else {
            return {.kind = Reading::Kind::ambiguous, .names = {nameOf(found), nameOf(reading)}};
        }
    }
    return found;
}

// The words of the fields' long names ("literarisch", "sprachlich", ...), as keys, with their
// fields.
const std::vector<std::pair<std::string, ExamField>>& fieldWords() {
    static const std::vector<std::pair<std::string, ExamField>> words = [] {
        std::vector<std::pair<std::string, ExamField>> w;
        for (const FieldNames& names : kFieldNames) {
            for (std::string_view name : names.longNames) {
                for (std::size_t start = 0; start < name.size();) {
                    const std::size_t end = std::min(name.find('-', start), name.size());
                    w.emplace_back(nameKey(name.substr(start, end - start)), names.field);
                    start = end + 1;
                }
            }
        }
        return w;
    }();
    return words;
}

// Whether `part` is the beginning of `word`, of three letters or more, or such a beginning of
// four letters or more with an ending ("Sprachen", "Naturwissenschaften").
bool beginsWord(std::string_view part, std::string_view word) {
    if (part.size() >= 3 && word.starts_with(part)) {
        return true;
    }
    for (std::string_view ending : {"e", "en", "es", "er", "em", "n"}) {
        if (part.size() >= ending.size() + 4 && part.ends_with(ending) &&
            word.starts_with(part.substr(0, part.size() - ending.size()))) {
            return true;
        }
    }
    return false;
}

// A field by the words of its name, each by a beginning, at least one of four letters or more;
// "Aufgabenfeld" may follow ("sprachl.", "math.-nat.", "Gesellschaftswissenschaften").
Reading byFieldWords(std::string_view folded) {
    std::optional<ExamField> field;
    bool long_ = false;
    for (std::size_t start = 0; start <= folded.size();) {
        const std::size_t end = std::min(folded.find_first_of(" -/", start), folded.size());
        const std::string part = nameKey(folded.substr(start, end - start));
        start = end + 1;
        if (part.empty() || part.starts_with("aufgabenfeld")) {
            continue;
        }
        const auto& words = fieldWords();
        const auto word = std::find_if(words.begin(), words.end(), [&part](const auto& w) {
            return beginsWord(part, w.first);
        });
        if (word == words.end() || (field && *field != word->second)) {
            return {};
        }
        field = word->second;
        long_ = long_ || part.size() >= 4;
    }
    return field && long_ ? Reading{Reading::Kind::field, 0, *field} : Reading{};
}

// A name without notes or confession: by the table, as an abbreviation with a dot, by the words
// of a field's name.
Reading bare(std::string_view folded, bool fields) {
    const std::string key = nameKey(folded);
    Reading reading = byKey(key);
    if (reading.kind == Reading::Kind::none && folded.ends_with('.') && key.size() >= 3) {
        reading = abbreviation(key, fields);
    }
    if (reading.kind == Reading::Kind::none && fields) {
        reading = byFieldWords(folded);
    }
    return reading;
}

// Whether the word's key (without dots) is the listed word or, of `shortest` letters or more,
// its beginning; with `inflected` also the listed word with an ending ("evangelische").
bool isWordOf(std::string_view word, std::string_view listed, std::size_t shortest,
              bool inflected) {
    static constexpr std::array<std::string_view, 5> kEndings{"e", "er", "en", "es", "em"};
    const std::string key = nameKey(word), full = nameKey(listed);
    if (key == full || (key.size() >= shortest && full.starts_with(key))) {
        return true;
    }
    return inflected && key.starts_with(full) &&
           std::find(kEndings.begin(), kEndings.end(), key.substr(full.size())) != kEndings.end();
}

bool isNote(std::string_view word) {
    return std::any_of(kFormNotes.begin(), kFormNotes.end(),
                       [word](std::string_view note) { return isWordOf(word, note, 4, false); });
}

// The confession a word names, or nullptr.
const Confession* confessionOf(std::string_view word) {
    const auto at = std::find_if(kConfessions.begin(), kConfessions.end(),
                                 [word](const auto& c) { return isWordOf(word, c.word, 2, true); });
    return at != kConfessions.end() ? &*at : nullptr;
}

std::size_t subjectNamed(std::string_view name) {
    return std::size_t(std::find_if(kSubjects.begin(), kSubjects.end(),
                                    [name](const Subject& s) { return s.name == name; }) -
                       kSubjects.begin());
}

// A cell's words (folded, split at blanks and parentheses), each marked when in parentheses.
struct Word {
    std::string_view text;
    bool bracketed;
};

// The words, or nullopt when the parentheses do not pair.
std::optional<std::vector<Word>> wordsOf(std::string_view folded) {
    std::vector<Word> words;
    bool open = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= folded.size(); ++i) {
        const char c = i < folded.size() ? folded[i] : ' ';
        if (c != ' ' && c != '(' && c != ')') {
            continue;
        }
        if (i > start) {
            words.push_back({folded.substr(start, i - start), open});
        }
        start = i + 1;
        if ((c == '(' && open) || (c == ')' && !open)) {
            return std::nullopt;
        }
        open = c == '(' ? true : c == ')' ? false : open;
    }
    return open ? std::nullopt : std::optional(words);
}

// The words joined again by blanks.
std::string joined(std::span<const Word> words) {
    std::string text;
    for (const Word& word : words) {
        text += text.empty() ? "" : " ";
        text += word.text;
    }
    return text;
}

// A name with notes or a confession around it: read without the notes; with a confession, a
// religion is read as that confession's.
Reading withoutNotes(std::string_view folded, bool fields) {
    const std::optional<std::vector<Word>> words = wordsOf(folded);
    if (!words) {
        return {};
    }
    const Confession* confession = nullptr;
    std::vector<Word> name;
    for (const Word& word : *words) {
        if (!word.bracketed) {
            name.push_back(word);
        } else if (const Confession* c = confessionOf(word.text); c != nullptr && !confession) {
            confession = c;
        } else if (!isNote(word.text)) {
            return {};  // a remark in parentheses that is no note
        }
    }
    // Notes at either end of the name; then a confession at one end, when none was in
    // parentheses and the name is no name without it.
    std::span<const Word> rest(name);
    while (!rest.empty() && isNote(rest.front().text)) {
        rest = rest.subspan(1);
    }
    while (!rest.empty() && isNote(rest.back().text)) {
        rest = rest.subspan(0, rest.size() - 1);
    }
    const bool stripped = rest.size() < words->size();
    Reading reading = stripped && !rest.empty() ? bare(joined(rest), fields) : Reading{};
    if (!confession && !reading.read() && rest.size() > 1) {
        const bool first = confessionOf(rest.front().text) != nullptr;
        confession = confessionOf((first ? rest.front() : rest.back()).text);
        rest = first ? rest.subspan(1) : rest.subspan(0, rest.size() - 1);
        reading = confession != nullptr ? bare(joined(rest), fields) : reading;
    }
    if (confession == nullptr || !reading.read()) {
        return reading;
    }
    // With a confession, Religion is that confession's; a religion must be the same one.
    const std::size_t religion = subjectNamed(confession->subject);
    const bool agrees =
        reading.kind == Reading::Kind::subject &&
        (reading.subject == religion || reading.subject == subjectNamed("Religion"));
    return agrees ? Reading{Reading::Kind::subject, religion, fieldOf(kSubjects[religion].column)}
                  : Reading{};
}

bool saysOnlyPresence(std::string_view key) {
    return std::any_of(kBllPresenceWords.begin(), kBllPresenceWords.end(),
                       [key](std::string_view word) { return nameKey(word) == key; });
}

// What the cell reads as; fields: in the BLL's column.
Reading readName(std::string_view cell, bool fields) {
    const std::string folded = fold(cell);
    const std::string key = nameKey(folded);
    if (key.empty()) {
        return {};
    }
    if (Reading reading = byKey(key); reading.kind != Reading::Kind::none) {
        return reading;
    }
    if (fields && saysOnlyPresence(key)) {
        return {.kind = Reading::Kind::presenceOnly};
    }
    if (Reading reading = withoutNotes(folded, fields); reading.kind != Reading::Kind::none) {
        return reading;
    }
    return bare(folded, fields);
}

}  // namespace

const Subject* findSubject(std::string_view cell) {
    const Reading reading = readName(cell, false);
    return reading.kind == Reading::Kind::subject ? &kSubjects[reading.subject] : nullptr;
}

std::optional<ExamField> findField(std::string_view cell) {
    const Reading reading = readName(cell, true);
    return reading.read() ? std::optional(reading.field) : std::nullopt;
}

UnknownName explainUnknownName(std::string_view cell, bool fields) {
    const Reading reading = readName(cell, fields);
    switch (reading.kind) {
        case Reading::Kind::ambiguous:
            return {UnknownName::Kind::ambiguous, reading.names[0], reading.names[1]};
        case Reading::Kind::withoutColumn:
            return {UnknownName::Kind::withoutColumn, reading.names[0]};
        case Reading::Kind::presenceOnly:
            return {UnknownName::Kind::presenceOnly};
        default:
            break;
    }
    const std::string_view nearest = nearestName(cell, fields);
    return {nearest.empty() ? UnknownName::Kind::unknown : UnknownName::Kind::slip, nearest};
}

}  // namespace abitur
