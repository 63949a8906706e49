#pragma once

#include "save/SaveLocations.h"
#include "save/backups/BackupStore.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace velmora {

class Platform;
class ToolRunner;
struct SaveIdentity;

// What the three Save commands differ in: the record, the work file and the confirmation.
struct SaveKind {
    QString description;  // "option file", used in messages
    QString workFileName; // Data.bin, ML.bin or BL.bin
    QString confirmation; // "Save OPTION.bin", ...
    std::function<bool()> loaded;
    std::function<void(const std::filesystem::path&)> write; // the record's Zapisz, into the work copy
    std::uint64_t sizeNeeded = 0;                            // the least size of a save of this kind
    SaveIdentity* loadedFile = nullptr; // the file the tab loaded; follows the save as it is replaced
};

// True when the tool at `toolPath` is the one this program ships, whose stamps can be checked: its file carries
// the line it prints for --scheme. A replaced tool stamps by a scheme of its own, which cannot be judged.
bool isOwnChecksumTool(const QString& toolPath);

// One Save command. The save must still be the file the tab loaded, as it was. It is backed up and copied to
// the work file, the record is written into that copy, and the checksum tool stamps it; only a stamped copy of
// the save's own length replaces the save, whole. The tool runs six times, the confirmation follows the first
// run. Until the first replace the save is untouched, so after any failure it is either the old file or the
// new stamped one; every failure ends in a message that names the file and the system's reason.
class SaveCommand {
public:
    static constexpr int stampingRuns = 6;

    SaveCommand(Platform& platform, ToolRunner& tools, QWidget* owner, const SaveLocations& locations,
                BackupStore& backups);

    // Called before each stamping run with its number, from 1.
    std::function<void(int run)> onRun;

    // True when the save holds the record afterwards, stamped: the first stamping run put it in place (a later
    // run that failed is reported, but the save it left is whole).
    bool run(const SaveKind& kind, const QString& savePath);

private:
    struct Failure {
        QString reason;
        bool saveTouched = false; // the save may hold part of the new bytes
    };
    // One stamping run: write Checksum.txt with `savePath` as the user named it, run the tool and wait for it,
    // check its result and replace the save at `canonical` with it when it differs from what the save holds
    // (`current`, updated).
    std::optional<Failure> stampingRun(const SaveKind& kind, const QString& savePath, const QString& canonical,
                                       const QString& workFile, QByteArray& current);
    // The save as it is now, read whole; or why it must not be saved into (not the loaded file, changed, short).
    QString readLoadedSave(const SaveKind& kind, const QString& canonical, QByteArray& bytes) const;
    // The work file: the save's bytes with the record written into them; or why it could not be made.
    QString prepareWorkCopy(const SaveKind& kind, const QByteArray& original, const QString& workFile) const;
    void reportFailure(const Failure& failure, const QString& shown, const BackupStore::Result& backup,
                       bool saveReplaced);
    void fail(const QString& text);

    Platform& m_platform;
    ToolRunner& m_tools;
    QWidget* m_owner;
    SaveLocations m_locations;
    BackupStore& m_backups;
    QByteArray m_written;       // the work file as the editor wrote it, before any stamping run
    bool m_checkStamps = false; // the tool is this program's own, whose stamps are checked after each run
};

} // namespace velmora
