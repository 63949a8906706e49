#include "shell/MainWindow.h"
#include "shell/OpenCommand.h"
#include "shell/TextCodec.h"

#include <QLineEdit>

namespace velmora {

OpenCommand MainWindow::openBLCommand() {
    return openCommandFor(m_legend, QStringLiteral("Open BL"),
                          QStringLiteral("BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), &MainControls::legendPath,
                          QStringLiteral("VelmoraBL"), QStringLiteral("Not File BL.bin"), &MainWindow::LoadBL);
}

void MainWindow::cmd_OpenBall_Click() {
    openSaveFile(openBLCommand());
}

void MainWindow::LoadBL() {
    const QString path = m_ui.legendPath->text();
    if (!m_legend.Wczytaj(toPath(path)))
        return;
    rememberLoadedFile(m_legendFile, path, m_legend.fileSizeNeeded(), QStringLiteral("Become a Legend save"));
    ShowBL();
}

void MainWindow::ShowBL() {
    fillTab(legendTxts);
}

void MainWindow::cmd_AcceptName_Click() {
    m_legend.setName(toCodePage(txt(nameTxt)->text()));
}

} // namespace velmora
