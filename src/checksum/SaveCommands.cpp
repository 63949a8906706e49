/*
 * Connects the main window's three Save buttons to SaveCommand. Each button builds a SaveKind from
 * its record, its loaded-file identity and its names, then passes it with the path from its box to
 * runSave. runSave shows progress for each stamping run and closes the window afterwards when that
 * was asked for.
 */
#include "checksum/SaveCommand.h"
#include "checksum/SaveProgress.h"
#include "relink/RelinkWindow.h"
#include "shell/MainWindow.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>

namespace velmora {

namespace {

// The lambdas capture the record by reference, so the returned SaveKind is only usable while the
// record lives.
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

void MainWindow::runSave(const SaveKind& kind, const QString& path) {
    if (saving())
        return;
    {
        SaveProgress progress(this, {centralWidget(), menuBar(), m_relink.data()}, QFileInfo(path).fileName(),
                              SaveCommand::stampingRuns);
        // Declared after progress, so it is destroyed first: the old pointer is restored before
        // the progress object ends.
        const QScopedValueRollback busy(m_saveInProgress, &progress);
        SaveCommand command(m_platform, this, m_saveLocations, m_backups);
        command.onRun = [&progress](int run) { progress.showRun(run); };
        command.run(kind, path);
    }
    // Closing waits until the block has ended, after the command and the progress display are
    // gone.
    if (m_closeAfterSave)
        close();
}

void MainWindow::Zapisz_and_CRC_Click() {
    runSave(kindOf(m_option, m_optionFile, "option file", "Data.bin", "Save OPTION.bin"), m_ui.optionPath->text());
}

void MainWindow::cmd_SaveML_Click() {
    runSave(kindOf(m_ml, m_mlFile, "Master League save", "ML.bin", "Save ML.bin"), m_ui.mlPath->text());
}

void MainWindow::cmd_SaveBL_Click() {
    runSave(kindOf(m_legend, m_legendFile, "Become a Legend save", "BL.bin", "Save BL.bin"), m_ui.legendPath->text());
}

} // namespace velmora
