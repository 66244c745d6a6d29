// The floor that Qt Widgets sets for a program's start: an application and one plain window with
// the program's title and client size, showing one push button, and nothing else. The outside
// start-up benchmark (scripts/bench) starts it alternately with the program.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "layout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string_view title = abitur::layout::kLayout[0].caption;
    QWidget window;
    window.setObjectName(QStringLiteral("BareWindow"));
    window.setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    window.resize(abitur::layout::kClientWidth, abitur::layout::kClientHeight);
    QPushButton button(QStringLiteral("Wahl prüfen"), &window);
    button.setObjectName(QStringLiteral("BareButton"));
    button.move(8, 8);
    window.show();
    return app.exec();
}
