#include "checksum/SaveCommand.h"
#include "shell/MainWindow.h"

#include <QLineEdit>

namespace velmora {

namespace {

template <class Record>
SaveKind kindOf(Record& record, SaveIdentity& loadedFile, const char* description, const char* workFileName,
                const char* confirmation) {
    return {QString::fromLatin1(description),
            QString::fromLatin1(workFileName),
            QString::fromLatin1(confirmation),
            [&record] { return record.Loaded(); },
            [&record](const std::filesystem::path& path) { record.Zapisz(path); },
            record.fileSizeNeeded(),
            &loadedFile};
}

} // namespace

void MainWindow::Zapisz_and_CRC_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run(kindOf(m_option, m_optionFile, "option file", "Data.bin", "Save OPTION.bin"),
             lineEdit("Spd_Zapis_txt")->text());
}

void MainWindow::cmd_SaveML_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run(kindOf(m_ml, m_mlFile, "Master League save", "ML.bin", "Save ML.bin"), lineEdit("Lokalizacja_ML")->text());
}

void MainWindow::cmd_SaveBL_Click() {
    SaveCommand(m_platform, this, m_saveLocations, m_backups)
        .run(kindOf(m_legend, m_legendFile, "Become a Legend save", "BL.bin", "Save BL.bin"),
             lineEdit("Lokalizacja_BL")->text());
}

} // namespace velmora
