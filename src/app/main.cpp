#include "app/FirstPaint.h"
#include "gui/Language.h"
#include "gui/QtPlatform.h"
#include "gui/shell/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <memory>
#include <stdexcept>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::applicationTitle());
    velmora::QtPlatform platform;
    // The language first: every window is built in it.
    velmora::installTranslations(velmora::languageToShow(platform.readSetting(velmora::settingKeys::language, {}),
                                                         QLocale::system().uiLanguages()));
    std::unique_ptr<velmora::MainWindow> window;
    try {
        window = std::make_unique<velmora::MainWindow>(platform);
    } catch (const std::runtime_error& error) {
        // A control table that lacks a control the handlers need is a broken build, not a user's mistake.
        QMessageBox::critical(
            nullptr, velmora::applicationTitle(),
            QCoreApplication::translate("main", "Velmora cannot start: %1.").arg(QString::fromUtf8(error.what())));
        return 1;
    }
    if (velmora::QuitAfterFirstPaint::requested(QApplication::arguments()))
        new velmora::QuitAfterFirstPaint(window.get());
    window->show();
    return QApplication::exec();
}
