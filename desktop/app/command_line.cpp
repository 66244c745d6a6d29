/*
 * Decides from the arguments whether the program answers with a text and an exit status or carries
 * on. Parse failures are answered first, then help, version and stray arguments, so a bad option
 * beats a request for help. Errors give status 2, help and version 0. Qt's own options are
 * registered only so that they are accepted; their values are not read here.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#ifndef ABITURWAHL_NAME
#error "ABITURWAHL_NAME and ABITURWAHL_VERSION come from the CMake project"
#endif

namespace abitur {

namespace {

struct QtOption {
    const char* name;
    // True lets the option consume the next argument, so that xcb in "-platform xcb" is not
    // counted as a stray argument.
    bool takesValue;
};

// The options QGuiApplication, QApplication and the X11 platform read from the command line.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"qmljsdebugger", true},
    {"session", true},
    {"reverse", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"testability", false},
};

const QString kProgram = QStringLiteral("abiturwahl");

QString helpText() {
    return QString::fromUtf8(
               "Aufruf: %1 [Optionen]\n"
               "\n"
               "%2 %3 – Teste die Wahl deiner Abiturprüfungsfächer!\n"
               "Öffnet ein Fenster, in dem man die Fächer der Abiturprüfungen P1 bis P5 und die\n"
               "besondere Lernleistung wählt und sofort sieht, ob die Wahl die sieben Regeln der\n"
               "Oberstufenverordnung von Sachsen-Anhalt erfüllt. Das Programm nimmt keine\n"
               "Dateien an, liest keine und speichert nichts.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help      zeigt diese Hilfe\n"
               "  -v, --version   zeigt Namen und Version des Programms\n"
               "\n"
               "Dazu gelten die üblichen Optionen von Qt, etwa -platform NAME,\n"
               "-display BILDSCHIRM, -style STIL, -geometry BREITExHÖHE+X+Y und -reverse.\n")
        .arg(kProgram, QStringLiteral(ABITURWAHL_NAME), QStringLiteral(ABITURWAHL_VERSION));
}

// Both places are filled in one pass, so a "%1" the user typed, now inside the message, stays as
// it is.
CommandLineAnswer error(const QString& what) {
    return {CommandLineAnswer::Action::answer, 2,
            QString::fromUtf8("%1: %2 (Hilfe: %1 --help)\n").arg(kProgram, what)};
}

// The argument as typed that carries the option NAME.
QString typed(const QStringList& arguments, const QString& name) {
    // Starts after the program name. For "--foo=3" the part before the equals sign is "--foo",
    // which matches the name foo and is returned with its dashes.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.section(QLatin1Char('='), 0, 0).remove(QRegularExpression("^--?")) == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    return QLatin1Char('-') + name;
}

CommandLineAnswer parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    // The parser gives unknown names without their dashes, hence the search in the arguments; only
    // the first name is reported.
    if (!parser.unknownOptionNames().isEmpty()) {
        return error(QString::fromUtf8("unbekannte Option „%1“")
                         .arg(typed(arguments, parser.unknownOptionNames().constFirst())));
    }
    // A value missing after an option, or one after an option that takes none.
    const auto quoted = QRegularExpression("'([^']*)'").match(parser.errorText());
    // Takes the first text in single quotes from the parser's message; without one it names the
    // last argument, since an option lacking its value stands at the end.
    const QString option = quoted.hasMatch() ? quoted.captured(1) : arguments.last();
    return error(QString::fromUtf8("falscher oder fehlender Wert bei der Option „%1“").arg(option));
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    // In the parser's default mode "-platform" would be split into the short options p, l, a and
    // so on.
    QCommandLineParser parser;
    // Qt's own options are single-dash words; -h and -v are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOption(help);
    parser.addOption(version);
    // A non-empty value name is what makes an option take a value; the word itself is not shown,
    // as the help text is written by hand.
    for (const QtOption& option : kQtOptions) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), {},
                               option.takesValue ? QStringLiteral("value") : QString()));
    }
    // parse() only returns false on failure, whereas process() would print its own message and end
    // the program.
    if (!parser.parse(arguments)) {
        return parseError(parser, arguments);
    }
    if (parser.isSet(help)) {
        return {CommandLineAnswer::Action::answer, 0, helpText()};
    }
    if (parser.isSet(version)) {
        return {CommandLineAnswer::Action::answer, 0,
                QStringLiteral(ABITURWAHL_NAME " " ABITURWAHL_VERSION "\n")};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return error(
            QString::fromUtf8("Das Programm nimmt keine Dateien und keine Argumente an: „%1“")
                .arg(parser.positionalArguments().constFirst()));
    }
    // Reached with no arguments or with well-formed Qt options alone.
    return {};
}

}  // namespace abitur
