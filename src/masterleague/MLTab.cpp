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
    for (const auto& setting : settings)
        appendEntries(comboOf(window, setting), setting.texts);
}

void ML::ShowMLCodes(MainWindow& window) {
    for (const auto& setting : settings)
        showCode(window, setting);
}

void ML::SettingToCode(MainWindow& window, int index) {
    writeCode(window, settings[static_cast<std::size_t>(index)]);
}

void MainWindow::connectMLTab() {
    for (int index = 0; index < static_cast<int>(ML::settings.size()); ++index) {
        onListChange(comboOf(*this, ML::settings[static_cast<std::size_t>(index)]),
                     [this, index] { ML::SettingToCode(*this, index); });
    }
}

OpenCommand MainWindow::openMLCommand() {
    return openCommandFor(
        m_ml, QStringLiteral("Open ML"), QStringLiteral("ML0x.bin (*.bin)|*.bin| All Files (*.*)|*.*"),
        "Lokalizacja_ML", QStringLiteral("VelmoraML"),
        QStringLiteral("Not File ML.bin\n\nThe chosen Master League save does not exist."), &MainWindow::LoadML);
}

void MainWindow::cmd_OpenML_Click() {
    openSaveFile(openMLCommand());
}

void MainWindow::LoadML() {
    const QString path = lineEdit("Lokalizacja_ML")->text();
    if (!m_ml.Wczytaj(toPath(path)))
        return;
    rememberLoadedFile(m_mlFile, path, m_ml.fileSizeNeeded(), QStringLiteral("Master League save"));
    ShowML();
}

void MainWindow::ShowML() {
    fillTab(mlTxts, [this] { ML::ShowMLCodes(*this); });
}

} // namespace velmora
