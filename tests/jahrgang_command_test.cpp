// The command abiturwahl-jahrgang without starting it: its command line, the check of an open
// file with its exit status, the lines about files it cannot open, and when it colours.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "name_lookup.h"
#include "year_group_check.h"

namespace abitur::jahrgang {
namespace {

Invocation read(std::vector<std::string_view> arguments) {
    return readCommandLine(arguments);
}

TEST(JahrgangCommandLineTest, OneFileOptionallyAsTableOrHelpOrVersion) {
    using A = Invocation::Action;
    // The subjects flag comes last and has a default, so the rows without --faecher can leave it
    // out.
    struct Case {
        std::vector<std::string_view> arguments;
        A action;
        const char* file;
        bool csv;
        const char* message;
        bool subjects = false;
    };
    // Options count on either side of the file name. "--" ends them, so the "--csv" after it is a
    // file name and the csv flag stays false.
    const Case cases[] = {
        {{"jahrgang.csv"}, A::check, "jahrgang.csv", false, ""},
        {{"--csv", "-"}, A::check, "-", true, ""},
        {{"-", "--csv"}, A::check, "-", true, ""},
        {{"--", "--csv"}, A::check, "--csv", false, ""},
        {{"--faecher", "a.csv"}, A::check, "a.csv", false, "", true},
        {{"-", "--faecher"}, A::check, "-", false, "", true},
        {{"--faecher", "--csv", "a.csv"},
         A::error,
         "",
         true,
         "abiturwahl-jahrgang: --csv und --faecher nicht zusammen: --faecher schreibt nur die "
         "Prüfungen je Fach (Hilfe: abiturwahl-jahrgang --help)\n"},
        {{"-h"}, A::help, "", false, ""},
        {{"a.csv", "--help"}, A::help, "", false, ""},
        {{"-v"}, A::version, "", false, ""},
        {{"--namen"}, A::names, "", false, ""},
        {{},
         A::error,
         "",
         false,
         "abiturwahl-jahrgang: Welche Datei? Es fehlt der Name der Datei, oder „-“ für die "
         "Standardeingabe (Hilfe: abiturwahl-jahrgang --help)\n"},
        {{"--farbe", "a.csv"},
         A::error,
         "",
         false,
         "abiturwahl-jahrgang: unbekannte Option „--farbe“ (Hilfe: abiturwahl-jahrgang --help)\n"},
        {{"a.csv", "b.csv"},
         A::error,
         "",
         false,
         "abiturwahl-jahrgang: nur eine Datei auf einmal, dazu „b.csv“ (Hilfe: abiturwahl-jahrgang "
         "--help)\n"},
    };
    for (const Case& c : cases) {
        // Help given after a file name wins over it: for "a.csv --help" the expected file is empty
        // again.
        const Invocation got = read(c.arguments);
        EXPECT_EQ(got.action, c.action) << c.message;
        EXPECT_EQ(got.file, c.file);
        // Both flags are expected only together with the action check. The row that combines
        // --faecher and --csv has csv set to true but ends in an error, so the invocation must
        // report csv as false there.
        EXPECT_EQ(got.csv, c.csv && c.action == A::check);
        EXPECT_EQ(got.subjects, c.subjects && c.action == A::check);
        EXPECT_EQ(got.message, c.message);
    }
    // The help is compared by its first line alone, while the version text must match as a whole.
    EXPECT_TRUE(helpText().starts_with("Aufruf: abiturwahl-jahrgang [--csv | --faecher] DATEI\n"));
    EXPECT_EQ(versionText(), "abiturwahl-jahrgang (" ABITURWAHL_NAME ") " ABITURWAHL_VERSION "\n");
}

TEST(JahrgangCommandLineTest, TheNamesAreTheCoresTable) {
    const std::string names = namesText();
    for (const char* line :
         {"  P#, PF#, #. PF, #. Prüfungsfach, Prüfungsfach #, Prüfungsfach P#\n  BLL, besondere "
          "Lernleistung\n",
          "Fächer (Spalten P1 bis P5):\n  Deutsch: Deu, De, Dt, D\n",
          "  Informatik: Inf, If, In (nur P5)\n",
          "  Wirtschaftslehre: Wil, Wi, Wirtschaft (nur P5)\nFächer, die bei dieser Prüfung kein",
          "  Sport: Spo\n", "  Sp (Spanisch oder Sport)\n",
          "  R (Russisch oder Religion)\nAufgabenfelder",
          "  gesellschaftswissenschaftlich, GW\nRegeln für die Namen:\n- Groß- und"}) {
        // Several of these fragments run across a line break and so pin the order of the sections
        // too: Wirtschaftslehre, for example, must be the last line before the next heading.
        EXPECT_NE(names.find(line), std::string::npos) << line;
    }
    // Each rule, its lines no longer than a terminal's 80 columns.
    std::string unwrapped = names;
    // Undoes the wrapping by joining each line indented by two blanks to the one before: "a\n  b"
    // becomes "a b". Each pass removes one line break, so the loop ends. The subject lines are
    // joined to their headings as well, which does not matter because the search below looks for
    // items that begin with "- ".
    for (std::size_t at; (at = unwrapped.find("\n  ")) != std::string::npos;) {
        unwrapped.replace(at, 3, " ");
    }
    for (const std::string& rule : knownNameRules()) {
        EXPECT_NE(unwrapped.find("- " + rule + "\n"), std::string::npos) << rule;
    }
    // Measures the lines from the first "Regeln" to the end; the tables of names above it are left
    // out. substr throws if the word is missing.
    std::istringstream lines(names.substr(names.find("Regeln")));
    for (std::string line; std::getline(lines, line);) {
        // Counts characters instead of bytes by leaving out UTF-8 continuation bytes, which have
        // the form 10xxxxxx. "ß" is C3 9F: C3 & C0 is C0 and counts, 9F & C0 is 80 and does not.
        // The limit is therefore 79 characters, whatever the number of umlauts.
        EXPECT_LT(
            std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }), 80)
            << line;
    }
}

class StringSink : public batch::ByteSink {
  public:
    // Appends a copy, so the collected text is the same however the output is split into pieces.
    void write(std::string_view bytes) override { text += bytes; }
    std::string text;
};

// A file with the text, open for reading from its start.
int fileWith(const std::string& text) {
    // A temporary file has no lasting name and disappears once its last descriptor is closed, so
    // the caller's close is all the cleaning up it needs.
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    // The duplicate keeps the file open after fclose. It shares the file offset, which stands at
    // the end after writing, hence the seek back to the start; without it a reader would find no
    // bytes.
    const int fd = ::dup(fileno(file));
    std::fclose(file);
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// A table without pupils counts as all met. An open rule (Ben without P5) and an unknown subject
// name both give kFound. A missing header or an overlong line gives kCannotRead, and these two are
// also the cases with an error text.
TEST(JahrgangCheckTest, TheExitStatusSaysWhatWasFound) {
    const std::string header = "Name;P1;P2;P3;P4;P5\n";
    struct Case {
        std::string table;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {header + "Anna;Deu;Spr;Mat;Nat;Ges\n", kAllMet, ""},
        {header, kAllMet, ""},
        {header + "Anna;Deu;Spr;Mat;Nat;Ges\nBen;Deu;Spr;Mat;Nat;\n", kFound, ""},
        {header + "Anna;Deu;Spr;Mat;Nat;Ges\nBen;Deu;Englich;Mat;Nat;Ges\n", kFound, ""},
        {"Name;Klasse\n", kCannotRead,
         "abiturwahl-jahrgang: „j.csv“: Die Datei hat keine Kopfzeile: Keine ihrer Zeilen nennt "
         "die Spalten P1 bis P5. Die erste nicht leere Zeile (Zeile 1): „Name;Klasse“. Eine "
         "Kopfzeile nennt die Spalten „P1“ bis „P5“ (auch „PF1“, „1. Prüfungsfach“, „Prüfungsfach "
         "1“, …) oder „1“ bis „5“ unter einer Zeile, die über ihnen „Prüfungsfächer“ nennt; alle "
         "Namen zeigt „abiturwahl-jahrgang --namen“.\n"},
        {header + "Anna;Deu;Spr;Mat;Nat;Ges\nBen;" + std::string(70000, 'x') + "\n", kCannotRead,
         "abiturwahl-jahrgang: „j.csv“: Zeile 3 ist länger als 64 KiB.\n"},
    };
    for (const Case& c : cases) {
        // Status and error text must not depend on the form of the output, so each table is
        // checked in all three.
        for (const CheckOptions options :
             {CheckOptions{}, CheckOptions{.csv = true}, CheckOptions{.subjects = true}}) {
            // Each run gets a new descriptor, because reading moves the offset and a second run
            // would start where the first stopped.
            const int fd = fileWith(c.table);
            StringSink out;
            std::string error;
            EXPECT_EQ(checkYearGroup(fd, "j.csv", options, out, error), c.status) << c.table;
            EXPECT_EQ(error, c.error);
            ::close(fd);
            // What was read before the file turned out unreadable stays reported; the exams per
            // subject only once the whole file was read.
            const bool anna = c.table.find("Anna") != std::string::npos;
            // For the overlong line, Anna must appear in the readable report and in the table, but
            // no subject row may appear with the subjects option. A table with a header alone
            // yields neither.
            EXPECT_EQ(
                out.text.find(options.subjects ? "\r\nDeutsch;" : "Anna") != std::string::npos,
                options.subjects ? anna && c.status != kCannotRead : anna);
        }
    }
}

TEST(JahrgangCheckTest, AFileThatCannotBeOpenedIsNamedWithTheReason) {
    std::string error;
    // The error string is reused for the next call, and the exact comparisons show that openInput
    // replaces its content instead of adding to it.
    EXPECT_EQ(openInput("/nonexistent/j.csv", error), -1);
    EXPECT_EQ(error, "abiturwahl-jahrgang: „/nonexistent/j.csv“: Die Datei gibt es nicht.\n");
    EXPECT_EQ(openInput("/", error), -1);
    EXPECT_EQ(error, "abiturwahl-jahrgang: „/“: Das ist ein Ordner, keine Datei.\n");
    EXPECT_EQ(openInput("-", error), STDIN_FILENO);
    EXPECT_EQ(fileName("-"), "die Standardeingabe");
}

TEST(JahrgangCheckTest, ColourOnlyOnATerminalAndNotWithNoColor) {
    // A pseudo-terminal makes the test independent of where it is started. O_NOCTTY keeps it from
    // becoming the controlling terminal of the test process.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // The follower side can be opened only after it has been granted and unlocked.
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const int follower = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(follower, 0);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    EXPECT_TRUE(colourWanted(follower, nullptr, "xterm"));
    // A missing terminal type does not prevent colour; the type "dumb" below does.
    EXPECT_TRUE(colourWanted(follower, "", nullptr)) << "an empty NO_COLOR is not set";
    EXPECT_FALSE(colourWanted(follower, "1", "xterm"));
    EXPECT_FALSE(colourWanted(follower, nullptr, "dumb"));
    // A pipe stands for output that is passed on to another program: same settings as in the first
    // call, but no terminal.
    EXPECT_FALSE(colourWanted(pipe[1], nullptr, "xterm"));
    for (int fd : {terminal, follower, pipe[0], pipe[1]}) {
        ::close(fd);
    }
}

}  // namespace
}  // namespace abitur::jahrgang
