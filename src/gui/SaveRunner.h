#pragma once

#include "save/SaveCommand.h"
#include "save/SaveLocations.h"
#include "save/ToolProcess.h"
#include "save/backups/BackupStore.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace velmora {

class Platform;
class SaveDocument;
class SaveProgress;

// Runs the window's Saves one at a time, each with its progress. While one runs, the widgets that `paused`
// names are unavailable, no other Save starts, and a close of the window waits for the Save to end.
class SaveRunner {
public:
    // `keptOff` names the commands that stay unavailable after the confirmation, while the later stamping runs go
    // and the window takes input again (SaveProgress::resume).
    SaveRunner(Platform& platform, QWidget* window, std::function<std::vector<QWidget*>()> paused,
               std::function<std::vector<QObject*>()> keptOff = {});

    [[nodiscard]] bool saving() const { return m_inProgress != nullptr; }
    // Saves `document` into the file as the user named it (`savePath`). Returns when the Save is done, true when
    // the save holds the record then (SaveCommand::run); false too when another Save is still running.
    // `afterSave` gets the same answer before the window closes, when a close was asked for meanwhile.
    bool run(SaveDocument& document, const QString& savePath, const std::function<void(bool saved)>& afterSave = {});
    // What the last Save came to.
    [[nodiscard]] const SaveOutcome& lastOutcome() const { return m_lastOutcome; }
    // True, and the window closes when the Save is done, while a Save runs; false otherwise.
    bool closeAfterSave();

    [[nodiscard]] const SaveLocations& locations() const { return m_locations; }
    // What starts the checksum tool: processes, unless a test stands in.
    void setToolRunner(ToolRunner& tools) { m_tools = &tools; }
    void setLocations(const SaveLocations& locations) { m_locations = locations; }
    // The backups made during this run of the program.
    [[nodiscard]] BackupStore& backups() { return m_backups; }

private:
    Platform& m_platform;
    QPointer<QWidget> m_window;
    std::function<std::vector<QWidget*>()> m_paused;
    std::function<std::vector<QObject*>()> m_keptOff;
    ToolRunner* m_tools = &processToolRunner();
    SaveLocations m_locations = SaveLocations::defaults();
    BackupStore m_backups;
    SaveProgress* m_inProgress = nullptr;
    SaveOutcome m_lastOutcome;
    bool m_closeAfterSave = false;
};

} // namespace velmora
