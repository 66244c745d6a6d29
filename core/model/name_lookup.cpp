/*
 * Gathers the names of subjects, fields and unread short forms into one table sorted by key, and
 * searches it for a whole key or for the beginning of one. The table is built on the first search
 * and never changed afterwards, so the pointers and spans handed out stay valid. The searches fold
 * nothing: callers pass text that has been through nameKey. The lists for the user are written
 * from the same name tables, so a new subject name shows up in both.
 */
#include "name_lookup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "name_folding.h"
#include "name_table.h"

namespace abitur {

namespace {

using NameTable = std::vector<NameEntry>;

void addSubjects(NameTable& table) {
    for (std::size_t s = 0; s < kSubjects.size(); ++s) {
        // The index leads back to kSubjects; the field comes along because a subject in column BLL
        // stands for its field: Physik, column 4, gives 4 / 3 = 1, scienceField.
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
            // An empty place must be passed over before the endings are added: „e“ or
            // „aufgabenfeld“ would otherwise become names of the social field, as nameTable drops
            // empty keys only.
            if (name.empty()) {
                continue;
            }
            for (std::string_view ending : {"", "e", "es", "en"}) {
                // Each long name gives eight forms, such as
                // „gesellschaftswissenschaftlichesaufgabenfeld“; the ending is added after
                // folding, so it must be lower case already.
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

// These names are entered although they cannot be read as a subject, so a search tells them from
// unknown ones. The index counts in the table that the kind stands for.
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
        // nameKey also gives an empty key for a name longer than kLongestName, so such a name
        // would drop out here too.
        std::erase_if(t, [](const auto& entry) { return entry.first.empty(); });
        std::sort(t.begin(), t.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return t;
    }();
    return table;
}

}  // namespace

const Meaning* meaningOfKey(std::string_view key) {
    const NameTable& table = nameTable();
    // lower_bound yields the first key not less than the one sought, hence the test for equality
    // below: „biol“ lands on „biologie“ and gives null.
    const auto at =
        std::lower_bound(table.begin(), table.end(), key,
                         [](const auto& entry, std::string_view k) { return entry.first < k; });
    return !key.empty() && at != table.end() && at->first == key ? &at->second : nullptr;
}

// Keys with a common beginning are neighbours in the sorted table. Entries are not subjects:
// „geogr“ gives „geografie“ and „geographie“, both Geografie, so callers must compare meanings
// before calling a beginning ambiguous. An empty start gives the whole table.
std::span<const NameEntry> entriesBeginningWith(std::string_view start) {
    const NameTable& table = nameTable();
    const auto first =
        std::lower_bound(table.begin(), table.end(), start,
                         [](const auto& entry, std::string_view k) { return entry.first < k; });
    auto last = first;
    while (last != table.end() && last->first.starts_with(start)) {
        ++last;
    }
    return std::span<const NameEntry>(table).subspan(std::size_t(first - table.begin()),
                                                     std::size_t(last - first));
}

// The tables are read directly, not through nameTable, so the names appear as written and in the
// order of the tables.
std::vector<NameList> knownNameLists() {
    std::vector<NameList> lists(4);
    lists[0].heading = "Fächer (Spalten P1 bis P5):";
    for (const Subject& subject : kSubjects) {
        lists[0].entries.push_back(
            std::string(subject.name) +
            (subject.otherNames.empty() ? "" : ": " + std::string(subject.otherNames)) +
            (oralOnly(subject) ? " (nur P5)" : ""));
    }
    lists[1].heading = "Fächer, die bei dieser Prüfung kein Prüfungsfach sein können:";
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
        // Long names come first, then short ones, without the empty places: the social field gives
        // „gesellschaftswissenschaftlich, GW“.
        for (const auto& names : {field.longNames, field.shortNames}) {
            for (std::string_view name : names) {
                entry += name.empty() ? "" : (entry.empty() ? "" : ", ") + std::string(name);
            }
        }
        lists[3].entries.push_back(entry);
    }
    return lists;
}

// The words of the notes and confessions come from their tables, but the limits of three and four
// letters are plain text here and have to be changed along with the reading.
std::vector<std::string> knownNameRules() {
    // A list's words as "eA, gA, … und Grundkurs".
    const auto listed = [](auto first, auto last, std::string_view lastJoint) {
        std::string text;
        for (auto at = first; at != last; ++at) {
            text += at == first ? "" : at + 1 == last ? std::string(lastJoint) : ", ";
            text += *at;
        }
        return text;
    };
    std::vector<std::string_view> religions;
    for (const Confession& confession : kConfessions) {
        religions.push_back(confession.subject);
    }
    return {
        "Groß- und Kleinschreibung, Leerzeichen und Punkte zählen nicht; ä, ö, ü und ß auch als "
        "ae, oe, ue und ss.",
        "Angaben zu Niveau und Form der Prüfung in Klammern oder als eigenes Wort zählen nicht: " +
            listed(kFormNotes.begin(), kFormNotes.end(), " oder ") +
            ", ab vier Buchstaben auch abgekürzt („Deutsch (eA)“, „Ma gA“, „Bio schriftl.“).",
        "Religion mit Bekenntnis davor oder dahinter, auch abgekürzt oder in Klammern („ev. Re“, "
        "„Religion (kath.)“), ist " +
            listed(religions.begin(), religions.end(), " oder ") + ".",
        "Eine Abkürzung mit Punkt nach mindestens drei Buchstaben steht für das eine Fach (in "
        "der Spalte BLL auch Aufgabenfeld), dessen Name so beginnt („Biol.“, „Geogr.“, "
        "„Sozialk.“); beginnen zwei Fächer so, wird sie nicht gelesen, und die Meldung nennt "
        "beide.",
        "In der Spalte BLL auch die langen Namen der Aufgabenfelder gebeugt und mit "
        "„Aufgabenfeld“, und ihre Wörter mit jedem Anfang ab drei Buchstaben, mindestens eines "
        "ab vier, auch in der Mehrzahl („sprachl.“, „math.-nat.“, „Gesellschaftswissenschaften“). "
        "„ja“ oder „x“ allein nennt kein Aufgabenfeld und ist ein Fehler der Zeile.",
    };
}

}  // namespace abitur
