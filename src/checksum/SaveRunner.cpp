/*
 * Runs one Save at a time for a window. The widgets returned by m_paused go to a progress display,
 * a SaveCommand reports each stamping run to it, and a close asked for meanwhile is carried out
 * once the save ends.
 */
#include "checksum/SaveRunner.h"

#include "checksum/SaveProgress.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWidget>

namespace velmora {

SaveRunner::SaveRunner(Platform& platform, QWidget* window, std::function<std::vector<QWidget*>()> paused)
    : m_platform(platform)
    , m_window(window)
    , m_paused(std::move(paused)) {}

void SaveRunner::run(const SaveKind& kind, const QString& savePath) {
    if (saving())
        return;
    {
        SaveProgress progress(m_window, m_paused(), QFileInfo(savePath).fileName(), SaveCommand::stampingRuns);
        const QScopedValueRollback busy(m_inProgress, &progress);
        SaveCommand command(m_platform, m_window, m_locations, m_backups);
        command.onRun = [&progress](int run) { progress.showRun(run); };
        command.run(kind, savePath);
    }
    if (m_closeAfterSave && m_window)
        m_window->close();
}

// Returns false when no save is running, so the caller may close at once. Otherwise the close is
// remembered for the end of run, and the progress display is told about it.
bool SaveRunner::closeAfterSave() {
    if (!m_inProgress)
        return false;
    m_closeAfterSave = true;
    m_inProgress->announceClose();
    return true;
}

} // namespace velmora
