// Abiturwahl: checks a planned choice of Abitur examination subjects against the rules of
// the regulation, in one window. Takes no arguments, reads no files and stores nothing.
#include <QApplication>
#include <QStyle>

#include "main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // One fixed look on every desktop: the window's colours are fixed, so the buttons get
    // the toolkit's own light style and palette rather than a desktop theme's.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    new abitur::TForm1;
    abitur::Form1->show();
    app.exec();
    delete abitur::Form1;
    return 0;
}
