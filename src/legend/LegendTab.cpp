/*
 * Wires the legend save into the main window: one command bundles the record, its file, dialog
 * text, path box, setting key, error message and refresh, and both the open button and the load
 * path run it.
 */
#include "shell/MainWindow.h"
#include "shell/OpenCommand.h"
#include "shell/TextCodec.h"

#include <QLineEdit>

namespace velmora {

OpenCommand MainWindow::openBLCommand() {
    return openCommandFor(m_legend, m_legendFile, QStringLiteral("Open BL"),
                          QStringLiteral("BL0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), &MainControls::legendPath,
                          QStringLiteral("VelmoraBL"), QStringLiteral("Not File BL.bin"),
                          QStringLiteral("Become a Legend save"), &MainWindow::ShowBL);
}

void MainWindow::cmd_OpenBall_Click() {
    openSaveFile(openBLCommand());
}

void MainWindow::LoadBL() {
    loadSaveFile(openBLCommand());
}

void MainWindow::ShowBL() {
    fillTab(legendTxts);
}

void MainWindow::cmd_AcceptName_Click() {
    // The typed name goes through toCodePage before the record takes it.
    m_legend.setName(toCodePage(txt(nameTxt)->text()));
}

} // namespace velmora
