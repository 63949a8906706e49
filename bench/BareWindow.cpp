#include "WindowSizeText.h"
#include "app/FirstPaint.h"

#include <QApplication>
#include <QLabel>

// The floor for the editor's start-up: a Qt program that shows a window with one line of text. With
// --size WIDTHxHEIGHT the window has that fixed size, so that it paints as many pixels as the editor's.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Database Velmora version 1.0.0"));
    const QStringList arguments = QApplication::arguments();
    if (const auto at = arguments.indexOf(QStringLiteral("--size")); at >= 0 && at + 1 < arguments.size())
        window.setFixedSize(velmora::bench::sizeFromText(arguments[at + 1]));
    if (velmora::QuitAfterFirstPaint::requested(arguments))
        new velmora::QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
