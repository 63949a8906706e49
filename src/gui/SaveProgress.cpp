#include "gui/SaveProgress.h"

#include "gui/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <limits>
#include <utility>

namespace velmora {

namespace {

bool isAvailable(QObject* command) {
    if (auto* widget = qobject_cast<QWidget*>(command))
        return widget->isEnabled();
    if (auto* action = qobject_cast<QAction*>(command))
        return action->isEnabled();
    return false;
}

void setAvailable(QObject* command, bool available) {
    if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(available);
    else if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(available);
}

} // namespace

SaveProgress::SaveProgress(QWidget* owner, const std::vector<QWidget*>& paused, const QString& saveName, int runs)
    : m_dialog(std::make_unique<QProgressDialog>(owner))
    , m_saveName(saveName)
    , m_runs(runs) {
    for (QWidget* widget : paused) {
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            m_paused.emplace_back(widget);
        }
    }
    m_dialog->setObjectName(QStringLiteral("SaveProgress"));
    m_dialog->setWindowTitle(applicationTitle());
    m_dialog->setCancelButton(nullptr); // a run of the tool is never cut off halfway
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setRange(0, runs);
    // Shown by showUnlessAWindowIsWaiting() alone: the dialog's own timer would show it above an open message.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setLabelText(text());
    m_dialog->setValue(0);
    m_showTimer.setSingleShot(true);
    QObject::connect(&m_showTimer, &QTimer::timeout, &m_showTimer, [this] { showUnlessAWindowIsWaiting(); });
    m_showTimer.start(showAfterMs);
}

SaveProgress::~SaveProgress() {
    hideDialog();
    for (const auto& widget : m_paused)
        if (widget)
            widget->setEnabled(true);
    for (const auto& command : m_keptOff)
        setAvailable(command, true);
}

void SaveProgress::resume(const std::vector<QObject*>& keptOff) {
    m_resumed = true;
    m_showTimer.stop();
    // The paused controls first, so that a command among them shows whether it is available of its own.
    for (const auto& widget : std::exchange(m_paused, {}))
        if (widget)
            widget->setEnabled(true);
    for (QObject* command : keptOff)
        if (command && isAvailable(command)) {
            setAvailable(command, false);
            m_keptOff.emplace_back(command);
        }
    hideDialog();
}

void SaveProgress::hideDialog() {
    // The window the progress stood over takes the keys again: a desktop's window manager would hand them back,
    // but not every platform does, and Ctrl+O right after a Save must reach the window.
    const bool wasActive = m_dialog->isVisible() && m_dialog->isActiveWindow();
    m_dialog->hide();
    if (QWidget* owner = m_dialog->parentWidget(); wasActive && owner && owner->isVisible())
        owner->activateWindow();
}

void SaveProgress::showUnlessAWindowIsWaiting() {
    if (QApplication::activeModalWidget()) {
        m_showTimer.start(showAfterMs); // a message is open: look again once it may have been answered
        return;
    }
    m_dialog->show();
}

void SaveProgress::showRun(int run) {
    m_run = run;
    m_dialog->setLabelText(text());
    m_dialog->setValue(run - 1);
}

void SaveProgress::showWaiting(const QString& holder) {
    m_waitingFor = holder;
    m_dialog->setLabelText(text());
    showUnlessAWindowIsWaiting(); // at once: the wait may be long
}

void SaveProgress::announceClose() {
    m_closing = true;
    m_dialog->setLabelText(text());
    if (m_resumed)
        m_dialog->show(); // the window stays until the later runs end: say why
}

QString SaveProgress::text() const {
    QString text;
    if (m_run > 0)
        text = QCoreApplication::translate("velmora::SaveProgress", "Saving %1: stamping run %2 of %3...")
                   .arg(m_saveName)
                   .arg(m_run)
                   .arg(m_runs);
    else if (!m_waitingFor.isEmpty())
        text = QCoreApplication::translate("velmora::SaveProgress",
                                           "Saving %1: waiting for another Save (%2) to finish...")
                   .arg(m_saveName, m_waitingFor);
    else
        text = QCoreApplication::translate("velmora::SaveProgress", "Saving %1...").arg(m_saveName);
    if (m_closing)
        text += QCoreApplication::translate("velmora::SaveProgress", "\nThe window closes when the Save is done.");
    return text;
}

} // namespace velmora
