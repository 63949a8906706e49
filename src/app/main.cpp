#include "app/FirstPaint.h"
#include "gui/QtPlatform.h"
#include "gui/desktop/Language.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/Accessibility.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::applicationTitle());
    // Before any window: an accessible interface, once made for a widget, is kept.
    velmora::installAccessibility();
    velmora::QtPlatform platform;
    // The language first: every window is built in it.
    velmora::installTranslations(
        velmora::languageToShow(platform.readSetting(velmora::Setting::Language), QLocale::system().uiLanguages()));
    velmora::MainWindow window(platform);
    if (velmora::QuitAfterFirstPaint::requested(QApplication::arguments()))
        new velmora::QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
