#pragma once

#include "checksum/SaveLocations.h"

#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace velmora {

class BackupStore;
class Platform;

// What the three Save commands differ in: the record, the work file and the confirmation.
struct SaveKind {
    QString description;  // "option file", used in messages
    QString workFileName; // Data.bin, ML.bin or BL.bin
    QString confirmation; // "Save OPTION.bin", ...
    std::function<bool()> loaded;
    std::function<bool(const std::filesystem::path&)> write; // the record's Zapisz
};

// One Save command: back the save up, write the record into it, copy it to the work file, have the checksum
// tool stamp the work file and copy it back, confirm, and stamp five more times. Every failure ends in a
// message that names the file and what went wrong; nothing is reported as success that did not happen.
class SaveCommand {
public:
    static constexpr int stampingRuns = 6;

    SaveCommand(Platform& platform, QWidget* owner, const SaveLocations& locations, BackupStore& backups);

    void run(const SaveKind& kind, const QString& savePath);

private:
    // One stamping run: write Checksum.txt, run the tool and wait for it, copy the work file back over the save.
    // Returns an error text, or empty text on success.
    QString stampingRun(const QString& savePath, const QString& workFile);
    void fail(const QString& text);

    Platform& m_platform;
    QWidget* m_owner;
    SaveLocations m_locations;
    BackupStore& m_backups;
};

} // namespace velmora
