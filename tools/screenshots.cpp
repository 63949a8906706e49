// velmora-screenshots OUTDIR: renders the main window's three tabs and the two secondary windows to PNG files,
// with the stored locations of the current user. For checking the layout by eye.
#include "checksum/SaveProgress.h"
#include "legend/LegendTab.h"
#include "platform/QtPlatform.h"
#include "relink/RelinkWindow.h"
#include "shell/InstructionWindow.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    velmora::QtPlatform platform;
    velmora::MainWindow window(platform);
    window.show();
    auto* tabs = window.ui().tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("tab%1.png").arg(tab)));
    }
    window.Instruction_Click();
    QApplication::processEvents();
    window.instructionWindow()->grab().save(out.filePath(QStringLiteral("instruction.png")));
    window.legendTab().cmd_Relink_Click();
    QApplication::processEvents();
    window.legendTab().relinkWindow()->grab().save(out.filePath(QStringLiteral("relink.png")));
    window.legendTab().relinkWindow()->close();

    // The progress of a Save, with the window waiting behind it.
    velmora::SaveProgress progress(&window, {window.centralWidget(), window.menuBar()}, QStringLiteral("BL01.bin"), 6);
    progress.showRun(2);
    progress.announceClose();
    auto* dialog = window.findChild<QWidget*>(QStringLiteral("SaveProgress"));
    dialog->show();
    QApplication::processEvents();
    dialog->grab().save(out.filePath(QStringLiteral("save-progress.png")));
    window.grab().save(out.filePath(QStringLiteral("saving.png")));
    return 0;
}
