#include "checksum/SaveCommand.h"
#include "shell/MainWindow.h"

#include <QLineEdit>

namespace velmora {

void MainWindow::Zapisz_and_CRC_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run({QStringLiteral("option file"), QStringLiteral("Data.bin"), QStringLiteral("Save OPTION.bin"),
              [this] { return m_option.Loaded(); }, [this](const auto& path) { return m_option.Zapisz(path); }},
             lineEdit("Spd_Zapis_txt")->text());
}

void MainWindow::cmd_SaveML_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run({QStringLiteral("Master League save"), QStringLiteral("ML.bin"), QStringLiteral("Save ML.bin"),
              [this] { return m_ml.Loaded(); }, [this](const auto& path) { return m_ml.Zapisz(path); }},
             lineEdit("Lokalizacja_ML")->text());
}

void MainWindow::cmd_SaveBL_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run({QStringLiteral("Become a Legend save"), QStringLiteral("BL.bin"), QStringLiteral("Save BL.bin"),
              [this] { return m_legend.Loaded(); }, [this](const auto& path) { return m_legend.Zapisz(path); }},
             lineEdit("Lokalizacja_BL")->text());
}

} // namespace velmora
