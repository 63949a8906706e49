// A "Save Ball" in a process of its own, so that tests can kill the editor in the middle of a Save.
// Arguments: save folder, legend save, work folder, backup folder, checksum tool. Exits 0 after a confirmed Save.

#include "FakePlatform.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/TxtBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 6)
        return 2;
    velmora::test::FakePlatform platform;
    platform.settings.insert(QStringLiteral("Velmora"), arguments[1]);
    platform.settings.insert(QStringLiteral("VelmoraBL"), arguments[2]);
    velmora::MainWindow window(platform);
    window.saves().setLocations({arguments[3], arguments[5], arguments[4]});
    window.boxes().set(27, QStringLiteral("77"));
    window.control<QPushButton>("cmd_SaveBL")->click();
    for (const auto& text : platform.messageTexts())
        std::printf("%s\n", qPrintable(text));
    return platform.messageTexts() == QStringList{QStringLiteral("Save BL.bin")} ? 0 : 1;
}
