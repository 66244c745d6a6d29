#include "application_start.h"

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "display_error.h"

namespace abitur {

namespace {

// A message with its context, whose strings are the toolkit's static ones.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
FailedDisplays failedDisplays;

bool startsWith(const char* text, std::string_view prefix) {
    return text && std::string_view(text).substr(0, prefix.size()) == prefix;
}

// Notes a display the platform plugins report they could not open.
void noteFailedDisplay(const QMessageLogContext& context, const QString& text) {
    static const QString x11 = QStringLiteral("could not connect to display");
    if (startsWith(context.category, "qt.qpa.xcb") && text.startsWith(x11)) {
        failedDisplays.x11 = text.mid(x11.size()).trimmed().toStdString();
    } else if (startsWith(context.category, "qt.qpa.wayland") &&
               text.startsWith(QStringLiteral("Failed to create wl_display"))) {
        failedDisplays.wayland = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    }
}

void passOn(const HeldMessage& message) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    previousHandler(message.type, context, message.text);
}

// While the application starts, the platform's messages wait: a failed display replaces them
// all by one line; otherwise they go out as they came.
void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        noteFailedDisplay(context, text);
        if (startsWith(context.category, "qt.qpa.")) {
            heldMessages.append(
                {type, context.file, context.line, context.function, context.category, text});
        } else {
            previousHandler(type, context, text);
        }
        return;
    }
    if (const auto line = displayErrorLine(failedDisplays)) {
        std::fprintf(stderr, "%s\n", line->c_str());
    } else {
        for (const HeldMessage& message : heldMessages)
            passOn(message);
        previousHandler(type, context, text);
    }
    std::_Exit(1);  // a failed start is no crash: no abort and no core dump
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    failedDisplays.waylandDisplaySet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    previousHandler = qInstallMessageHandler(startMessageHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages)
        passOn(message);
    heldMessages.clear();
    return application;
}

}  // namespace abitur
