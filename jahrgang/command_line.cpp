/*
 * Turns the arguments into one Invocation and builds the German texts that can be asked for
 * instead of a check. Nothing here opens a file or writes output: the functions return values, and
 * main acts on the action and prints the text. Reading goes from left to right and stops at the
 * first argument that settles the outcome; what depends on several arguments is decided after the
 * last. The list of names is put together from the tables of the reader and the lookup, so a name
 * added there appears without a change here.
 */
#include "command_line.h"

#include <algorithm>

#include "column_names.h"
#include "name_lookup.h"

#ifndef ABITURWAHL_VERSION
#error "ABITURWAHL_NAME and ABITURWAHL_VERSION come from the CMake project"
#endif

namespace abitur::jahrgang {

namespace {

constexpr std::string_view kProgram = "abiturwahl-jahrgang";

// The values stand in the order of Invocation's members, so a member added or moved there must be
// followed here. `what` comes without a full stop or line break, since the hint at --help and the
// break are appended.
Invocation error(const std::string& what) {
    return {
        Invocation::Action::error,
        {},
        false,
        false,
        std::string(kProgram) + ": " + what + " (Hilfe: " + std::string(kProgram) + " --help)\n"};
}

// The sentence as lines of at most 79 characters (counting UTF-8 characters), the first after
// "- ", the others indented alike, each ending in a line break.
std::string bulleted(std::string_view sentence) {
    constexpr std::size_t kWidth = 79;
    // Counts the bytes that do not continue a UTF-8 character (10xxxxxx): "ü" is two bytes but one
    // character.
    const auto characters = [](std::string_view text) {
        return std::size_t(
            std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::string text = "- ";
    std::size_t column = 2;
    while (!sentence.empty()) {
        const std::size_t end = std::min(sentence.find(' '), sentence.size());
        const std::string_view word = sentence.substr(0, end);
        // The last word has no space behind it; the limit keeps the cut within the sentence.
        sentence.remove_prefix(std::min(end + 1, sentence.size()));
        // A column above 2 means that the line already holds a word. From column 70 a word of 8
        // characters still fits (70 + 1 + 8 = 79), one of 9 moves to the next line. A word too
        // long for any line stands uncut on its own.
        if (column > 2 && column + 1 + characters(word) > kWidth) {
            text += "\n  ";
            column = 2;
        } else if (column > 2) {
            text += ' ';
            ++column;
        }
        text += word;
        column += characters(word);
    }
    return text + "\n";
}

}  // namespace

// Help, version and names win over whatever follows them, but an error found earlier wins over
// them: "--foo --help" is an error, "--help --foo" shows the help.
Invocation readCommandLine(std::span<const std::string_view> arguments) {
    Invocation invocation;
    bool files = false;
    bool optionsEnded = false;
    for (std::string_view argument : arguments) {
        // A lone "-" is a file, and after "--" so is everything, even "--csv" or a second "--".
        // The size is tested first because front() needs a character.
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option && (argument == "-h" || argument == "--help")) {
            return {Invocation::Action::help};
        } else if (option && (argument == "-v" || argument == "--version")) {
            return {Invocation::Action::version};
        } else if (option && argument == "--namen") {
            return {Invocation::Action::names};
        } else if (option && argument == "--csv") {
            invocation.csv = true;
        } else if (option && argument == "--faecher") {
            invocation.subjects = true;
        } else if (option) {
            return error("unbekannte Option " + quoted(argument));
        } else if (files) {
            return error("nur eine Datei auf einmal, dazu " + quoted(argument));
        } else {
            invocation.file = argument;
            // Kept apart from the name, as an empty argument counts as a file too.
            files = true;
        }
    }
    // Tested after the loop, so the order of the two options does not matter and a --help behind
    // them still shows the help.
    if (invocation.csv && invocation.subjects) {
        return error(
            "--csv und --faecher nicht zusammen: --faecher schreibt nur die Prüfungen je Fach");
    }
    if (!files) {
        return error("Welche Datei? Es fehlt der Name der Datei, oder „-“ für die Standardeingabe");
    }
    return invocation;
}

// The name and version must be string literals, as they are joined to their neighbours at compile
// time. The options are listed by hand, so a change in readCommandLine needs one here.
std::string helpText() {
    return std::string("Aufruf: ") + std::string(kProgram) + " [--csv | --faecher] DATEI\n" +
           "\n" ABITURWAHL_NAME " " ABITURWAHL_VERSION
           " – Jahrgang prüfen\n"
           "Prüft die geplanten Abiturprüfungsfächer eines ganzen Jahrgangs nach den sieben\n"
           "Regeln der Oberstufenverordnung von Sachsen-Anhalt, mit denselben Regeln wie das\n"
           "Fenster von Abiturwahl. DATEI ist eine Tabelle, wie ein Tabellenprogramm sie als\n"
           "CSV speichert (UTF-8 oder Windows-1252; Semikolon, Komma oder Tabulator), mit einer\n"
           "Kopfzeile, die die Spalten P1 bis P5 und wahlweise BLL nennt (auch PF1, „1.\n"
           "Prüfungsfach“ …, siehe --namen); Titelzeilen darüber werden übergangen, eine erste\n"
           "Zeile „sep=;“ nennt das Trennzeichen. Die übrigen Spalten (Name, Klasse, …)\n"
           "kennzeichnen die Schülerin oder den Schüler. „-“ liest die Standardeingabe. Die\n"
           "Datei wird nur gelesen; nichts wird gespeichert oder gesendet.\n"
           "\n"
           "Optionen:\n"
           "  --csv           schreibt den Bericht als Tabelle (CSV, UTF-8) statt als Text\n"
           "  --faecher       schreibt nur die Prüfungen je Fach und Prüfung (P1 bis P5, BLL)\n"
           "                  als Tabelle (CSV, UTF-8), gezählt aus den Zeilen ohne Fehler\n"
           "  --namen         zeigt alle Namen für Spalten, Fächer und Aufgabenfelder\n"
           "  -h, --help      zeigt diese Hilfe\n"
           "  -v, --version   zeigt Namen und Version des Programms\n"
           "\n"
           "Rückgabewert: 0, wenn jede Wahl alle sieben Regeln erfüllt; 1, wenn eine Regel\n"
           "offen ist oder eine Zeile einen Fehler hat; 2, wenn die Datei nicht gelesen werden\n"
           "kann oder der Aufruf falsch ist. Farbe nur im Terminal; NO_COLOR schaltet sie ab.\n";
}

std::string namesText() {
    std::string text = "Spalten der Kopfzeile (# steht für die Nummer 1 bis 5):\n  ";
    for (std::string_view name : batch::kSlotColumnNames) {
        // The last name is recognised by its value, so it must not occur earlier in its list.
        // After it the line breaks with the same indent, and the BLL names continue the list.
        text += std::string(name) + (name == batch::kSlotColumnNames.back() ? "\n  " : ", ");
    }
    for (std::string_view name : batch::kBllColumnNames) {
        text += std::string(name) + (name == batch::kBllColumnNames.back() ? "\n" : ", ");
    }
    text +=
        "  ohne Leerzeichen und Punkte verglichen, mit einer Bemerkung in Klammern dahinter,\n"
        "  etwa „P1 (eA)“ oder „P5 (mündlich)“; oder in zwei Zeilen: #, darüber über der\n"
        "  ersten dieser Spalten ";
    for (std::string_view name : batch::kSlotGroupNames) {
        text += std::string(name) + (name == batch::kSlotGroupNames.back() ? ".\n" : ", ");
    }
    for (const NameList& list : knownNameLists()) {
        text += list.heading + "\n";
        for (const std::string& entry : list.entries) {
            text += "  " + entry + "\n";
        }
    }
    text += "Regeln für die Namen:\n";
    for (const std::string& sentence : knownNameRules()) {
        text += bulleted(sentence);
    }
    return text;
}

std::string versionText() {
    return std::string(kProgram) + " (" ABITURWAHL_NAME ") " ABITURWAHL_VERSION "\n";
}

}  // namespace abitur::jahrgang
