#include "app/FirstPaint.h"

#include <QApplication>
#include <QLabel>

// The floor for the editor's start-up: a Qt program that shows a window with one line of text.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Database Velmora version 1.0.0"));
    if (velmora::QuitAfterFirstPaint::requested(QApplication::arguments()))
        new velmora::QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
