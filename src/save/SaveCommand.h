#pragma once

#include "save/SaveLocations.h"
#include "save/backups/BackupStore.h"
#include "save/common/Result.h"

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace velmora {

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

// What a Save came to. The window and the command line tell the user from it (messageFor()).
struct SaveOutcome {
    enum class Result {
        Saved,         // the save holds the record, stamped
        NothingOpened, // no file of the kind was opened: nothing to save
        NotWritten,    // refused, or failed before anything reached the save or its work file was stamped
        BackupFailed,  // the save could not be backed up, so nothing was written
        NotChanged,    // the first stamping run failed: the save is as it was
        EarlierStamp,  // a later stamping run failed: the save holds the record with its first stamp
        Damaged,       // an in-place write failed part-way: the save may be damaged
    };
    Result result = Result::NotWritten;
    QString file;        // the save, as the user named it (native separators)
    QString description; // of the kind of save: "Become a Legend save"
    QString reason;      // why, in the system's words where the system gave them
    QString backup;      // the save as it was before this Save or the session's first; empty when there is none
    bool backupMadeNow = false;
    bool stampedEarlier = false; // a failure after a stamping run that left the save holding the record
    QByteArray savedBytes;       // what the save holds afterwards, when saved()

    // Whether the save holds the record afterwards, stamped.
    [[nodiscard]] bool saved() const { return result == Result::Saved || stampedEarlier; }
};

// The message that tells the user of `outcome`; empty text when it was Saved.
QString messageFor(const SaveOutcome& outcome);

// One Save command. The save must still be the file the tab loaded, as it was. It is backed up and copied to
// the work file, the record is written into that copy, and the checksum tool stamps it; only a stamped copy of
// the save's own length replaces the save, whole. The tool runs six times; `onConfirmed` follows the first run.
// One Save at a time, across every process of the user, uses the work files: the others wait for it, up to the
// locations' workFolderWaitMs. Until the first replace the save is untouched, so after any failure it is either the old
// file or the new stamped one; every failure names the file and the system's reason.
class SaveCommand {
public:
    static constexpr int stampingRuns = 6;

    SaveCommand(ToolRunner& tools, const SaveLocations& locations, BackupStore& backups);

    // Called before each stamping run with its number, from 1.
    std::function<void(int run)> onRun;
    // Called once the first stamping run put the save in place, with the kind's confirmation ("Save BL.bin").
    std::function<void(const QString& confirmation)> onConfirmed;
    // Called once when another Save holds the work folder and this one waits for it, with what holds it
    // ("velmora-cli, process 4242").
    std::function<void(const QString& holder)> onWaiting;

    SaveOutcome run(const SaveKind& kind, const QString& savePath);

private:
    struct Failure {
        QString reason;
        bool saveTouched = false; // the save may hold part of the new bytes
    };
    // One stamping run: write Checksum.txt with `savePath` as the user named it, run the tool and wait for it,
    // check its result and replace the save at `canonical` with it when it differs from what the save holds
    // (`current`, updated).
    Result<void, Failure> stampingRun(const SaveKind& kind, const QString& savePath, const QString& canonical,
                                      const QString& workFile, QByteArray& current);
    // The save as it is now, read whole; or why it must not be saved into (not the loaded file, changed, short).
    Result<QByteArray> readLoadedSave(const SaveKind& kind, const QString& canonical) const;
    // The work file: the save's bytes with the record written into them; or why it could not be made.
    Result<> prepareWorkCopy(const SaveKind& kind, const QByteArray& original, const QString& workFile) const;

    ToolRunner& m_tools;
    SaveLocations m_locations;
    BackupStore& m_backups;
    QByteArray m_written;       // the work file as the editor wrote it, before any stamping run
    bool m_checkStamps = false; // the tool is this program's own, whose stamps are checked after each run
};

} // namespace velmora
