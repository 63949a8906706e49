#include "shell/MainWindow.h"
#include "shell/OpenCommand.h"
#include "shell/TextCodec.h"

#include <QLineEdit>

namespace velmora {

OpenCommand MainWindow::openBLCommand() {
    return openCommandFor(m_legend, QStringLiteral("Open BL"),
                          QStringLiteral("BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), "Lokalizacja_BL",
                          QStringLiteral("VelmoraBL"), QStringLiteral("Not File BL.bin"), &MainWindow::LoadBL);
}

void MainWindow::cmd_OpenBall_Click() {
    openSaveFile(openBLCommand());
}

void MainWindow::LoadBL() {
    if (m_legend.Wczytaj(toPath(lineEdit("Lokalizacja_BL")->text())))
        ShowBL();
}

void MainWindow::ShowBL() {
    fillTab(23, 52);
}

void MainWindow::cmd_AcceptName_Click() {
    m_legend.setName(toCodePage(txt(nameTxt)->text()));
}

} // namespace velmora
