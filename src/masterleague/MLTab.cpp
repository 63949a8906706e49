/*
 * Ties the Master League tab's lists to the code boxes through the settings table, where one index
 * picks both a setting's row and its list in ui().mlLists. Filling appends each row's names,
 * showing selects entries from the codes in the boxes, and each list change writes its code back.
 */
#include "masterleague/MLTab.h"

#include "masterleague/MLCodes.h"
#include "shell/CodeLists.h"
#include "shell/MainWindow.h"
#include "shell/OpenCommand.h"
#include "shell/TextCodec.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmora {

void ML::FillMLLists(MainWindow& window) {
    for (std::size_t i = 0; i < settings.size(); ++i)
        appendEntries(window.ui().mlLists[i], settings[i].texts);
}

void ML::ShowMLCodes(MainWindow& window) {
    for (std::size_t i = 0; i < settings.size(); ++i)
        showCode(window, window.ui().mlLists[i], settings[i]);
}

// `index` must be 0 to 7, the position in settings; it is converted to size_t and used without a
// range check.
void ML::SettingToCode(MainWindow& window, int index) {
    const auto at = static_cast<std::size_t>(index);
    writeCode(window, window.ui().mlLists[at], settings[at]);
}

void MainWindow::connectMLTab() {
    // Each lambda captures its own index, so a change in list 3 writes only setting 3 (Combo7, box
    // 18).
    for (int index = 0; index < static_cast<int>(ML::settings.size()); ++index) {
        onListChange(m_ui.mlLists[static_cast<std::size_t>(index)], [this, index] { ML::SettingToCode(*this, index); });
    }
}

OpenCommand MainWindow::openMLCommand() {
    // This message adds an explanation after a blank line, while the legend message is the bare
    // title.
    return openCommandFor(m_ml, m_mlFile, QStringLiteral("Open ML"),
                          QStringLiteral("ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"), &MainControls::mlPath,
                          QStringLiteral("VelmoraML"),
                          QStringLiteral("Not File ML.bin\n\nThe chosen Master League save does not exist."),
                          QStringLiteral("Master League save"), &MainWindow::ShowML);
}

void MainWindow::cmd_OpenML_Click() {
    openSaveFile(openMLCommand());
}

void MainWindow::LoadML() {
    loadSaveFile(openMLCommand());
}

void MainWindow::ShowML() {
    fillTab(mlTxts, [this] { ML::ShowMLCodes(*this); });
}

} // namespace velmora
