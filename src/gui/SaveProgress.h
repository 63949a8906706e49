#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QProgressDialog;

namespace velmora {

// While a Save runs, the windows' controls are unavailable (and look it), and once the Save has taken a
// moment a dialog tells which save is being stamped and which run of six is going. Everything returns to
// how it was when the object goes away.
//
// The dialog is application-modal, and a modal window blocks every window opened before it. So it appears only
// while no other modal window is open: a message the Save is waiting for (its confirmation, a failure) is never
// covered and blocked by the Save's own progress. A message opened after the dialog lies above it and is free.
class SaveProgress {
public:
    SaveProgress(QWidget* owner, const std::vector<QWidget*>& paused, const QString& saveName, int runs);
    ~SaveProgress();
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    void showRun(int run);
    // Another Save (of this or another process) holds the work files: this one waits, and says for what.
    void showWaiting(const QString& holder);
    // Adds a line saying that the window closes once the Save is done.
    void announceClose();
    // Once the save holds the record (the first stamping run), the window takes input again while the later runs
    // go: the paused controls come back and the dialog goes, but `keptOff` (the Save and Open commands, as
    // buttons, menu entries or windows) stay unavailable until the Save ends.
    void resume(const std::vector<QObject*>& keptOff);

    static constexpr int showAfterMs = 400;

private:
    [[nodiscard]] QString text() const;
    void showUnlessAWindowIsWaiting();
    void hideDialog();

    std::vector<QPointer<QWidget>> m_paused;
    std::vector<QPointer<QObject>> m_keptOff;
    bool m_resumed = false;
    std::unique_ptr<QProgressDialog> m_dialog;
    QTimer m_showTimer;
    QString m_saveName;
    int m_runs;
    int m_run = 0;
    bool m_closing = false;
    QString m_waitingFor;
};

} // namespace velmora
