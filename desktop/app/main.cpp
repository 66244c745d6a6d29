// Abiturwahl: checks a planned choice of Abitur examination subjects against the rules of
// the regulation, in one window. Takes no files, reads none and stores nothing.
#include <QStringList>
#include <cstdio>

#include "application_start.h"
#include "command_line.h"
#include "main_window.h"
#include "session_bus.h"

namespace {

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // Help, version and errors of the command line need no display.
    const abitur::CommandLineAnswer answer = abitur::readCommandLine(argumentList(argc, argv));
    if (answer.action == abitur::CommandLineAnswer::Action::answer) {
        std::fputs(answer.text.toLocal8Bit().constData(), answer.exitStatus ? stderr : stdout);
        return answer.exitStatus;
    }
    abitur::settleSessionBus();
    const auto app = abitur::startApplication(argc, argv);
    abitur::useFixedLook();

    new abitur::TForm1;
    abitur::Form1->show();
    app->exec();
    delete abitur::Form1;
    return 0;
}
