/*
 * Opens and loads the Master League and Become a Legend saves for MainWindow. An OpenCommand row
 * names the location box, setting key, record calls and tab that differ between the two kinds.
 * openSaveFile asks the user for a file, openSaveFileAt stores and checks the path, and
 * loadSaveFile reads whatever the location box holds.
 */
#include "shell/OpenCommand.h"

#include "platform/Platform.h"
#include "shell/MainWindow.h"
#include "shell/Pickers.h"
#include "shell/TextCodec.h"

#include <QLineEdit>

namespace velmora {

void MainWindow::openSaveFile(const OpenCommand& command) {
    if (saving())
        return;
    Scn_Common_Dialog dialog(m_platform);
    const QString chosen = dialog.OpenFileName(this, command.title, QString(), command.filter);
    // A cancelled picker leaves the location box as it was, so the next Save still goes to the user's file.
    if (DecimalNumber::parse(chosen.toStdString(), numberFormat()))
        return;
    openSaveFileAt(command, chosen);
}

void MainWindow::openSaveFileAt(const OpenCommand& command, const QString& path) {
    if (saving())
        return;
    (m_ui.*command.locationBox)->setText(path);
    // The path is stored before the existence check, so a missing file is still remembered for the
    // next start-up.
    m_platform.writeSetting(command.settingKey, path);
    if (!command.exists(toPath(path))) {
        m_platform.showMessage(this, command.missingMessage, MessageIcon::Critical);
        return;
    }
    loadSaveFile(command);
}

void MainWindow::loadSaveFile(const OpenCommand& command) {
    const QString path = (m_ui.*command.locationBox)->text();
    // The tab is shown only after a successful read and load; on failure the boxes keep their
    // texts.
    if (loadFile(path, command.load, *command.loadedFile, command.sizeNeeded, command.kind))
        (this->*command.showTab)();
}

} // namespace velmora
