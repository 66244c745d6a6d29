#include "messages.h"

#include <algorithm>

#include "cell_text.h"
#include "open_rules.h"

namespace abitur::batch {

namespace message {

// The known first bytes are tested before the NUL byte is reported, since UTF-16 text and
// workbooks usually contain NUL bytes too and deserve the more helpful advice. A file shorter than
// a signature just does not match it.
std::string binaryFile(std::string_view fileStart, std::size_t line) {
    const auto starts = [fileStart](std::string_view bytes) {
        return fileStart.starts_with(bytes);
    };
    if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
        return "Die Datei ist als UTF-16 gespeichert. Bitte im Tabellenprogramm als „CSV UTF-8“ "
               "oder „CSV (Trennzeichen-getrennt)“ speichern.";
    }
    if (starts("PK\3\4") || starts("\xD0\xCF\x11\xE0")) {
        return "Die Datei ist eine Arbeitsmappe (xlsx, ods oder xls), keine Textdatei. Bitte im "
               "Tabellenprogramm als CSV speichern.";
    }
    return concat({"Die Datei enthält Binärdaten (ein Nullbyte in Zeile ", number(line),
                   ") und ist keine Textdatei."});
}

std::string unreadableLine(std::size_t line) {
    return concat({"Zeile ", number(line),
                   " ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."});
}

// With inQuote, `line` must be the line where the quote opened, because the message puts the blame
// on that quote and not on the length.
std::string lineTooLong(std::size_t line, bool inQuote) {
    return inQuote ? concat({"Das Anführungszeichen in Zeile ", number(line),
                             " wird nicht geschlossen: Die Zeile wäre länger als 64 KiB."})
                   : concat({"Zeile ", number(line), " ist länger als 64 KiB."});
}

std::string quoteNeverClosed(std::size_t line) {
    return concat({"Das Anführungszeichen in Zeile ", number(line),
                   " wird bis zum Ende der Datei nicht geschlossen."});
}

// The cases run from least to most known: no text at all, all five numbers without a group line,
// no slot named, some slots missing. numberedUngrouped requires mostNamed, which is dereferenced
// before the null test below.
std::string noHeader(const std::vector<std::size_t>& nonEmptyLines, std::string_view firstText,
                     const Header* mostNamed, bool numberedUngrouped) {
    constexpr std::string_view kNames =
        " Eine Kopfzeile nennt die Spalten „P1“ bis „P5“ (auch „PF1“, „1. Prüfungsfach“, "
        "„Prüfungsfach 1“, …) oder „1“ bis „5“ unter einer Zeile, die über ihnen "
        "„Prüfungsfächer“ nennt; alle Namen zeigt „abiturwahl-jahrgang --namen“.";
    if (nonEmptyLines.empty()) {
        return "Die Datei ist leer: Sie hat keine Kopfzeile mit den Spalten P1 bis P5.";
    }
    if (numberedUngrouped) {
        return concat({"Die Datei hat keine Kopfzeile: Zeile ", number(mostNamed->line),
                       " nennt die Spalten 1 bis 5, aber die Zeile direkt darüber nennt nicht "
                       "ihre Gruppe, etwa „Prüfungsfächer“.",
                       kNames});
    }
    if (mostNamed == nullptr) {
        // The 20 here and in the wording must stay equal to kHeaderSearchLines of the search;
        // fewer lines mean that the whole file was looked through.
        return concat({"Die Datei hat keine Kopfzeile: ",
                       nonEmptyLines.size() < 20 ? "Keine ihrer Zeilen"
                                                 : "Keine der ersten 20 nicht leeren Zeilen",
                       " nennt die Spalten P1 bis P5. Die erste nicht leere Zeile (Zeile ",
                       number(nonEmptyLines.front()), "): ", quoted(excerpt(firstText)), ".",
                       kNames});
    }
    // Slot indexes, which slotName turns into words: columns missing for 1 and 3 give "P2 und P4".
    // At least one must be missing for the sentence to make sense.
    std::vector<std::size_t> missing;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (mostNamed->slotColumns[s] == kNoColumn) {
            missing.push_back(s);
        }
    }
    return concat({"Der Kopfzeile (Zeile ", number(mostNamed->line), ") ",
                   missing.size() == 1 ? "fehlt die Spalte " : "fehlen die Spalten ",
                   listed(missing, " und ", slotName), ".", kNames});
}

// `first` and `second` are indexes from 0 into header.names and are shown from 1, so 0 and 3 read
// as columns 1 and 4.
std::string namedTwice(const Header& header, std::size_t first, std::size_t second,
                       std::string_view which) {
    return concat({"Die Spalten ", number(first + 1), " (", quoted(excerpt(header.names[first])),
                   ") und ", number(second + 1), " (", quoted(excerpt(header.names[second])),
                   ") der Kopfzeile (Zeile ", number(header.line), ") stehen beide für ", which,
                   "."});
}

// The returned view points into `out` and is valid only until `out` is next changed.
std::string_view lineError(std::size_t line, const std::vector<std::string>& problems,
                           const std::vector<std::string>& choiceProblems, std::string& out) {
    // The first problem written decides the punctuation after the line number: "Zeile 4, Spalte
    // P3: …" when it begins with a column, "Zeile 4: …" otherwise. choiceProblems.front() needs an
    // element when `problems` is empty.
    const std::string& first = problems.empty() ? choiceProblems.front() : problems.front();
    out.assign("Zeile ");
    out += number(line);
    out += first.starts_with("Spalte ") ? ", " : ": ";
    const std::size_t start = out.size();
    for (const std::vector<std::string>* list : {&problems, &choiceProblems}) {
        for (const std::string& problem : *list) {
            // Compares with `start`, not with 0, because `out` already holds the line's number;
            // only later problems get a space before them.
            out += out.size() == start ? "" : " ";
            out += problem;
        }
    }
    return std::string_view(out).substr(start);
}

std::string otherEncoding(bool fileIsUtf8) {
    const std::string_view utf8 = "UTF-8", windows1252 = "Windows-1252";
    return concat({"Die Zeile ist nicht wie die übrige Datei in ", fileIsUtf8 ? utf8 : windows1252,
                   " geschrieben, sondern in ", fileIsUtf8 ? windows1252 : utf8, "."});
}

// The column as "P3", "BLL", „Name“ or its number from 1.
std::string textAfterQuote(const Header& header, std::size_t column) {
    // `column` must be an index within header.names. The most telling name wins: the slot, then
    // BLL, then the header's own text in quotes, and for a blank header cell the number from 1.
    const auto slot = std::find(header.slotColumns.begin(), header.slotColumns.end(), column);
    const std::string_view name = trimmed(header.names[column]);
    const std::string shown =
        slot != header.slotColumns.end()
            ? std::string(slotName(std::size_t(slot - header.slotColumns.begin())))
        : column == header.bllColumn ? std::string(slotName(kExamSlots))
        : name.empty()               ? number(column + 1)
                                     : quoted(name);
    return concat({"Spalte ", shown, ": Nach dem schließenden Anführungszeichen folgt noch Text."});
}

// Only cells from index `width` on are looked at, and blank ones are passed over. With width 5 and
// nine filled cells, three of the four extras are quoted and " …" stands for the last.
std::string extraCells(std::size_t width, std::span<const std::string_view> cells) {
    constexpr std::size_t kQuoted = 3;
    std::string extras;
    std::size_t shown = 0;
    for (std::size_t i = width; i < cells.size(); ++i) {
        // The blank test comes first, so `shown` counts filled cells only. It goes on counting
        // past kQuoted, which is how the ellipsis below knows that something was left out.
        if (!isBlankCell(cells[i]) && shown++ < kQuoted) {
            extras += concat({extras.empty() ? "" : ", ", quoted(cells[i])});
        }
    }
    if (extras.empty()) {
        return {};
    }
    return concat({"Die Zeile hat ", number(cells.size()), " Zellen, die Kopfzeile nur ",
                   number(width), "; darüber hinaus steht ", extras, shown > kQuoted ? " …" : "",
                   "."});
}

// `field` switches the wording between a field for BLL and a subject for P1 to P5. A null `why`
// must be handled first, since every later case reads its kind.
std::string unknownName(std::size_t slot, std::string_view cell, const UnknownName* why) {
    const bool field = slot == kExamSlots;
    const std::string start = concat({"Spalte ", slotName(slot), ": ", quoted(cell)});
    if (why == nullptr) {
        return start + (field ? " ist kein Aufgabenfeld; ohne BLL bleibt die Zelle leer."
                              : " ist kein Fach; eine noch nicht gewählte Prüfung bleibt leer.");
    }
    if (why->kind == UnknownName::Kind::ambiguous) {
        return concat({start, " kann ", why->name, " oder ", why->other,
                       " heißen; bitte das Fach ausschreiben."});
    }
    if (why->kind == UnknownName::Kind::withoutColumn) {
        // The cell's meaning is spelled out only when it differs from the cell's text; a cell that
        // already holds the full name would otherwise be said to stand for itself.
        const std::string subject =
            cell == why->name ? std::string() : concat({" steht für ", why->name, " und"});
        return concat({start, subject,
                       field ? " gehört bei dieser Prüfung zu keinem Aufgabenfeld."
                             : " kann bei dieser Prüfung kein Prüfungsfach sein."});
    }
    if (why->kind == UnknownName::Kind::presenceOnly) {
        return concat({start,
                       " sagt nur, dass es eine BLL gibt; es fehlt ihr Aufgabenfeld (etwa "
                       "„gesellschaftswissenschaftlich“ oder das Fach der BLL)."});
    }
    // What remains is a name not known at all; for a slip the nearest known name is added as a
    // suggestion.
    return concat({start,
                   field ? " ist weder ein Aufgabenfeld noch ein Fach" : " ist kein bekanntes Fach",
                   why->kind == UnknownName::Kind::slip
                       ? concat({" (am nächsten kommt ", quoted(why->name), ")."})
                       : "."});
}

std::string oralOnly(std::size_t slot, std::string_view subject) {
    return concat({"Spalte ", slotName(slot), ": ", subject, " wird nur mündlich in P5 geprüft."});
}

// Repeats the preposition before the last slot: 0, 2 and 4 give "P1, P3 und in P5".
std::string inOneExamOnly(std::string_view subject, const std::vector<std::size_t>& slots) {
    return concat({subject, " steht in ", listed(slots, " und in ", slotName),
                   "; es kann nur in einer Prüfung vorkommen."});
}

// `subjects` and `slots` run in parallel, subjects[i] being examined in slots[i]. There must be
// two to four of them, because their count indexes kNumbers, which has words for just those.
std::string writtenTwice(std::string_view kind, const std::vector<std::string_view>& subjects,
                         const std::vector<std::size_t>& slots) {
    constexpr std::string_view kNumbers[] = {"", "", "zwei", "drei", "vier"};
    std::string which;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        which += concat({i == 0 ? "" : ", ", subjects[i], " in ", slotName(slots[i])});
    }
    return concat({kNumbers[slots.size()], " schriftliche ", kind, " (", which,
                   "); nur eine kann schriftlich geprüft werden."});
}

std::string sameSubjectTwice(std::string_view subject, std::size_t written) {
    return concat(
        {subject, " steht in ", slotName(written), " und in P5; kein Fach wird zweimal geprüft."});
}

// Appends to what `out` already holds. An error takes precedence, and pupil.result is then not
// consulted at all.
void appendResult(std::string& out, const Pupil& pupil) {
    if (!pupil.error.empty()) {
        out += kError;
        out += ' ';
        out += pupil.problems;
    } else if (allRulesMet(pupil.result)) {
        out += kAllMet;
    } else {
        out += kOpen;
        out += ' ';
        appendOpenRules(out, pupil.result);
    }
}

// The space and kKnownNames hang on the same condition, so the summary ends at its full stop when
// no name was unknown.
std::string summary(const Tally& tally) {
    if (tally.pupils == 0) {
        return "Die Datei enthält keine Schülerinnen und Schüler.";
    }
    return concat({counted(tally.pupils, "Schülerin oder Schüler", "Schülerinnen und Schüler"),
                   ": ", counted(tally.allMet, "erfüllt alle Regeln", "erfüllen alle Regeln"), ", ",
                   counted(tally.open, "mit offenen Regeln", "mit offenen Regeln"), ", ",
                   counted(tally.errors, "Zeile mit Fehlern", "Zeilen mit Fehlern"), ".",
                   tally.unknownNames == 0 ? "" : " ", tally.unknownNames == 0 ? "" : kKnownNames});
}

// With no errors `left` is empty and the sentence closes right after the first count.
std::string countedLines(std::size_t lines, std::size_t errors) {
    const std::string left =
        errors == 0
            ? ""
            : ", nicht gezählt: " + counted(errors, "Zeile mit Fehlern", "Zeilen mit Fehlern");
    return concat(
        {"Gezählt: ", counted(lines, "Zeile ohne Fehler", "Zeilen ohne Fehler"), left, "."});
}

std::string skippedLines(const Header& header) {
    const std::vector<std::size_t>& lines = header.skippedLines;
    if (lines.empty()) {
        return {};
    }
    // Subject and verb must agree, so `one` decides both ends of the sentence: "Die Zeile 1 …
    // wurde" but "Die Zeilen 1 und 2 … wurden".
    const bool one = lines.size() == 1;
    return concat({one ? "Die Zeile " : "Die Zeilen ",
                   listed(lines, " und ", [](std::size_t n) { return number(n); }),
                   " vor der Kopfzeile (Zeile ", number(header.line),
                   one ? ") wurde übergangen." : ") wurden übergangen."});
}

}  // namespace message
}  // namespace abitur::batch
