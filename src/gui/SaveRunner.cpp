#include "gui/SaveRunner.h"

#include "gui/SaveProgress.h"
#include "gui/desktop/Platform.h"
#include "save/SaveDocument.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWidget>
#include <utility>

namespace velmora {

SaveRunner::SaveRunner(Platform& platform, QWidget* window, std::function<std::vector<QWidget*>()> paused,
                       std::function<std::vector<QObject*>()> keptOff)
    : m_platform(platform)
    , m_window(window)
    , m_paused(std::move(paused))
    , m_keptOff(std::move(keptOff)) {}

bool SaveRunner::run(SaveDocument& document, const QString& savePath,
                     const std::function<void(bool saved)>& afterSave) {
    if (saving())
        return false;
    bool saved = false;
    {
        SaveProgress progress(m_window, m_paused(), QFileInfo(savePath).fileName(), SaveCommand::stampingRuns);
        const QScopedValueRollback busy(m_inProgress, &progress);
        SaveCommand command(*m_tools, m_locations, m_backups);
        // The confirmation and any failure are shown while the progress still stands, as they happen.
        const QMetaObject::Connection runs = QObject::connect(&document, &SaveDocument::stampingRun, &document,
                                                              [&progress](int run) { progress.showRun(run); });
        const QMetaObject::Connection waiting =
            QObject::connect(&document, &SaveDocument::waiting, &document,
                             [&progress](const QString& holder) { progress.showWaiting(holder); });
        const QMetaObject::Connection confirmation =
            QObject::connect(&document, &SaveDocument::confirmed, &document, [this, &progress](const QString& text) {
                m_platform.showMessage(m_window, text, MessageIcon::None);
                // The save holds the record: the later runs only stamp it again, and the window need not wait.
                if (m_keptOff)
                    progress.resume(m_keptOff());
            });
        const SaveOutcome outcome = document.save(command, savePath);
        QObject::disconnect(runs);
        QObject::disconnect(waiting);
        QObject::disconnect(confirmation);
        if (const QString message = messageFor(outcome); !message.isEmpty())
            m_platform.showMessage(m_window, message, MessageIcon::Critical);
        saved = outcome.saved();
        m_lastOutcome = outcome;
    }
    if (afterSave)
        afterSave(saved);
    if (std::exchange(m_closeAfterSave, false) && m_window)
        m_window->close();
    return saved;
}

bool SaveRunner::closeAfterSave() {
    if (!m_inProgress)
        return false;
    m_closeAfterSave = true;
    m_inProgress->announceClose();
    return true;
}

} // namespace velmora
