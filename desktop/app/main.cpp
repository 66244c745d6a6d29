// Abiturwahl: checks a planned choice of Abitur examination subjects against the rules of
// the regulation, in one window. Takes no arguments, reads no files and stores nothing.
#include <QApplication>

#include "main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    abitur::useFixedLook();

    new abitur::TForm1;
    abitur::Form1->show();
    app.exec();
    delete abitur::Form1;
    return 0;
}
