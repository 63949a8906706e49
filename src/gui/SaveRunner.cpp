#include "gui/SaveRunner.h"

#include "gui/SaveProgress.h"
#include "gui/desktop/Platform.h"
#include "gui/widgets/Accessibility.h"
#include "save/SaveDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>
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
        const QMetaObject::Connection confirmation = QObject::connect(
            &document, &SaveDocument::confirmed, &document, [this, &progress, &savePath](const QString& text) {
                // The program's own words stay; a screen reader also hears which file, in full.
                m_platform.showConfirmation(m_window, text,
                                            QCoreApplication::translate("velmora::SaveRunner", "Saved to %1")
                                                .arg(QDir::toNativeSeparators(QFileInfo(savePath).absoluteFilePath())));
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
    // The confirmation came after the first stamping run; once the last is done, a player who cannot see the window
    // hears that the Save is over. Said after the focus has moved back to the tab (afterSave and the tab's own
    // steps), so that reading the focused box does not cut it off.
    if (saved && m_window)
        QTimer::singleShot(0, m_window, [window = m_window, file = QFileInfo(savePath).fileName()] {
            if (window)
                announce(window, QCoreApplication::translate("velmora::SaveRunner", "%1 was saved.").arg(file));
        });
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
