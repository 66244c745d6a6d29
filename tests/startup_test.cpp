// What happens before the window: the session bus address, the command line and the line
// printed for a display that cannot be opened.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "command_line.h"
#include "display_error.h"
#include "session_bus.h"

using namespace abitur;

namespace {

// Each row pairs an address and a runtime folder with the answer wanted. An expected nullopt means
// that the given address stays as it is, even with no socket behind it: "unix:path=/elsewhere" is
// kept although the set below lacks it. An empty address counts as unset, so the row with "" falls
// through to the folder.
TEST(SessionBus, KeepsAnAddressElseTakesTheUserBusElseNone) {
    // The socket check is handed in as a function, so the table needs no real files. The set holds
    // the path with its blank, "/tmp/a b/bus": the check has to see the plain path, and the
    // escaping to "%20" belongs to the answer alone.
    const std::set<std::string> sockets{"/run/user/1000/bus", "/tmp/a b/bus"};
    const auto isSocket = [&](const std::string& path) { return sockets.count(path) > 0; };
    const struct {
        const char* address;
        const char* runtimeDir;
        std::optional<std::string> expected;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000", std::nullopt},
        {"unix:path=/elsewhere", nullptr, std::nullopt},
        {"autolaunch:", nullptr, std::nullopt},  // asked for by the user: kept
        {nullptr, "/run/user/1000", "unix:path=/run/user/1000/bus"},
        {"", "/run/user/1000", "unix:path=/run/user/1000/bus"},
        {nullptr, "/tmp/a b", "unix:path=/tmp/a%20b/bus"},
        {nullptr, "/run/user/1001", "disabled:"},  // no socket there
        {nullptr, "run/user/1000", "disabled:"},   // relative: not a runtime folder
        {nullptr, "", "disabled:"},
        {nullptr, nullptr, "disabled:"},
    };
    for (const auto& c : cases) {
        // The rows tell null from "", so the failure text does too: null prints as "(unset)", ""
        // as nothing.
        EXPECT_EQ(sessionBusAddress(c.address, c.runtimeDir, isSocket), c.expected)
            << (c.address ? c.address : "(unset)") << " "
            << (c.runtimeDir ? c.runtimeDir : "(unset)");
    }
}

TEST(SessionBus, EscapesWhatAnAddressCannotHoldAsIs) {
    EXPECT_EQ(escapeBusAddressValue("/run/user/1000/bus"), "/run/user/1000/bus");
    // The doubled backslash is C++ spelling for a single one. It passes unchanged, as do "-", "_",
    // "." and "*".
    EXPECT_EQ(escapeBusAddressValue("/a-b_c.d\\e*f/Z9"), "/a-b_c.d\\e*f/Z9");
    // Each replaced character becomes "%" and two lower-case hex digits: ";" is 0x3b and gives
    // "%3b". The percent sign itself has to become "%25", or a reader of the address would take it
    // for the start of an escape.
    EXPECT_EQ(escapeBusAddressValue("/x y;z,=%"), "/x%20y%3bz%2c%3d%25");
    // Escaping goes byte by byte, not by character: "Ü" is the two bytes C3 9C in UTF-8 and so
    // gives two escapes.
    EXPECT_EQ(escapeBusAddressValue("/Ü"), "/%c3%9c");
}

// The whole way through the environment, with a real socket and a plain file named "bus".
TEST(SessionBus, SettlesTheEnvironmentFromARealRuntimeFolder) {
    // mkdtemp writes the folder's final name over the six X, so this has to be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/session_bus_testXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string bus = std::string(folder) + "/bus";
    setenv("XDG_RUNTIME_DIR", folder, 1);
    // An address inherited from the session running the tests would be kept and hide the result.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The folder is still empty here, so there is no bus to find and the answer is "disabled:".
    settleSessionBus();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // string::copy adds no terminating zero. The braces above zeroed the structure, and copying at
    // most one byte less than the array holds keeps a zero at the end.
    bus.copy(address.sun_path, sizeof address.sun_path - 1);
    // bind alone creates the socket file in the folder; nothing listens on it, and the test
    // expects the bare socket to be enough.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The first call left "disabled:" in the variable. It has to go, since a variable that is set
    // is kept.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    settleSessionBus();
    // The folder's name holds only letters, digits and underscores, so the path appears in the
    // address without any escapes.
    EXPECT_EQ(std::string(std::getenv("DBUS_SESSION_BUS_ADDRESS")), "unix:path=" + bus);
    settleSessionBus();  // a set address stays
    EXPECT_EQ(std::string(std::getenv("DBUS_SESSION_BUS_ADDRESS")), "unix:path=" + bus);
    close(fd);
    // Closing the descriptor leaves the socket file on disk; removing the folder takes it along.
    std::filesystem::remove_all(folder);
    // The environment belongs to the whole process, so both variables are cleared before later
    // tests run.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
}

using Action = CommandLineAnswer::Action;

CommandLineAnswer read(QStringList arguments) {
    // The program name goes first, as in argv. The list was passed by value, so the caller's cases
    // stay without it.
    arguments.prepend(QStringLiteral("abiturwahl"));
    return readCommandLine(arguments);
}

TEST(CommandLine, OpensTheWindowWithNoArgumentsAndWithTheToolkitsOwn) {
    // A value may follow its option or be joined by "=". "offscreen" and ":1" have to be taken as
    // values of the option before them, or they would be refused like the "wahl.txt" of a later
    // test.
    const QStringList cases[] = {
        {},
        {"-platform", "offscreen"},
        {"--platform", "xcb", "-display", ":1"},
        {"-style=fusion", "-reverse", "-geometry", "300x200+0+0"},
        {"-qwindowgeometry", "300x200", "-qwindowtitle", "x", "-platformtheme", "gtk3"},
        {"-stylesheet", "s.qss", "-widgetcount", "-sync", "-name", "n"},
    };
    for (const QStringList& arguments : cases) {
        const CommandLineAnswer answer = read(arguments);
        EXPECT_EQ(answer.action, Action::openWindow) << arguments.join(' ').toStdString();
        EXPECT_EQ(answer.text, QString()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionAnswerWithStatusZero) {
    for (const char* option : {"-h", "--help", "-help"}) {
        // The toolkit's option behind it must not keep the help from being answered.
        const CommandLineAnswer answer = read({option, "-platform", "xcb"});
        EXPECT_EQ(answer.action, Action::answer);
        EXPECT_EQ(answer.exitStatus, 0);
        EXPECT_TRUE(answer.text.startsWith("Aufruf: abiturwahl [Optionen]\n")) << option;
        // The line break is part of the expected text, so wrapping the help differently fails
        // here.
        EXPECT_TRUE(answer.text.contains("nimmt keine\nDateien an")) << option;
        EXPECT_TRUE(answer.text.contains("--version")) << option;
    }
    for (const char* option : {"-v", "--version"}) {
        const CommandLineAnswer answer = read({option});
        EXPECT_EQ(answer.exitStatus, 0);
        // Both macros have to be string literals, since they are joined with their neighbours at
        // compile time.
        EXPECT_EQ(answer.text, QStringLiteral(ABITURWAHL_NAME " " ABITURWAHL_VERSION "\n"));
    }
}

TEST(CommandLine, AnythingElseIsOneLineWithStatusTwo) {
    // "--bogus=1" is reported without its value, "--" turns the "-h" after it into a plain
    // argument, and "--version=2" fails because that option takes no value.
    const struct {
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {{"--frobnicate"}, "unbekannte Option „--frobnicate“"},
        {{"-x"}, "unbekannte Option „-x“"},
        {{"-style", "fusion", "--bogus=1"}, "unbekannte Option „--bogus“"},
        {{"wahl.txt"}, "nimmt keine Dateien und keine Argumente an: „wahl.txt“"},
        {{"--", "-h"}, "nimmt keine Dateien und keine Argumente an: „-h“"},
        {{"-platform"}, "fehlender Wert bei der Option „-platform“"},
        {{"--version=2"}, "Wert bei der Option „--version“"},
    };
    for (const auto& c : cases) {
        const CommandLineAnswer answer = read(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(answer.action, Action::answer);
        EXPECT_EQ(answer.exitStatus, 2);
        EXPECT_TRUE(answer.text.startsWith("abiturwahl: ")) << answer.text.toStdString();
        // Only the telling part of the message is compared, and as UTF-8 because of the German
        // quotation marks.
        EXPECT_TRUE(answer.text.contains(QString::fromUtf8(c.expected)))
            << answer.text.toStdString();
        EXPECT_TRUE(answer.text.endsWith("(Hilfe: abiturwahl --help)\n"))
            << answer.text.toStdString();
        // Together with the ending checked above, a single line break means that the whole message
        // is one line.
        EXPECT_EQ(answer.text.count('\n'), 1);
    }
}

TEST(DisplayError, NamesWhatIsMissingOrCouldNotBeOpened) {
    const struct {
        // A row gives the X11 name, the Wayland name and sometimes a flag. A name that is not
        // empty wins over an empty or absent one: {"", "wayland-1"} speaks of Wayland alone. With
        // no name at all, the flag narrows the message to DISPLAY.
        FailedDisplays failed;
        std::optional<std::string> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{"", std::nullopt},
         "Kein Bildschirm gefunden: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."},
        {{"", ""}, "Kein Bildschirm gefunden: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."},
        {{"", std::nullopt, true}, "Kein Bildschirm für X11: DISPLAY ist nicht gesetzt."},
        {{":7", std::nullopt}, "Der Bildschirm „:7“ lässt sich nicht öffnen."},
        {{":7", ""}, "Der Bildschirm „:7“ lässt sich nicht öffnen."},
        {{std::nullopt, "wayland-1"}, "Die Wayland-Anzeige „wayland-1“ lässt sich nicht öffnen."},
        {{"", "wayland-1"}, "Die Wayland-Anzeige „wayland-1“ lässt sich nicht öffnen."},
        {{"host:0", "wayland-0"},
         "Weder der Bildschirm „host:0“ noch die Wayland-Anzeige „wayland-0“ lässt sich öffnen."},
    };
    for (const auto& c : cases) {
        const auto line = displayErrorLine(c.failed);
        // The table leaves out the program's prefix. Both branches become an optional string, so a
        // row without a message still compares as nullopt.
        EXPECT_EQ(line, c.expected ? "abiturwahl: " + *c.expected : c.expected)
            << c.failed.x11.value_or("-") << " " << c.failed.wayland.value_or("-");
    }
}

}  // namespace
