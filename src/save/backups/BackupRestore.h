#pragma once

#include "core/fields/Field.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace velmora {

class BackupStore;

// One backup of a save, as the restore window lists it.
struct BackupEntry {
    QString path;       // the backup file
    QString save;       // the save it is a backup of
    QString saveName;   // the save's file name
    QString saveFolder; // the save's folder as the backup records it; empty for an older backup that does not
    QDateTime madeAt;   // from the backup's name; its file time when the name does not tell
    qint64 size = 0;
    std::uint64_t sizeNeeded = 0; // the least size of a save of its kind
    QString unusable;             // why it cannot be put back (no regular file, a wrong size); empty when it can
    RecordKind kind = RecordKind::Legend; // of the save
};

// A save whose backups are listed, with the least size of a save of its kind.
struct ListedSave {
    QString path;
    std::uint64_t sizeNeeded = 0;
    RecordKind kind = RecordKind::Legend;
};

// The backups of `saves` (the saves that are open or stored) kept in `backupFolder`, newest first. Backups
// kept directly in the backup folder, from before each save folder had a folder of its own, are listed for the
// save of the same file name, without a folder.
std::vector<BackupEntry> listBackups(const std::vector<ListedSave>& saves, const QString& backupFolder);

// What putting a backup back came to.
struct RestoreOutcome {
    enum class Result {
        Restored,
        BackupUnusable, // the backup is no regular file of a save's size, or cannot be read: the save is as it was
        NotBackedUp,    // the save as it is could not be backed up first: it is as it was
        NotChanged,     // the save could not be replaced: it is as it was
        Damaged,        // the in-place write failed part-way: the save may be damaged
    };
    Result result = Result::Restored;
    QString save;       // native separators
    QString backup;     // the backup put back, native separators
    QString reason;     // why, in the system's words where the system gave them
    QString saveBackup; // the save as it was before the restore
};

// The message that tells the user of `outcome`; empty text when the save was restored.
QString messageFor(const RestoreOutcome& outcome);

// Puts a backup back in place of its save: only a regular file of a size a save of its kind has. The save as it
// is now is backed up first; then its content is replaced whole with the backup's, atomically, the save keeping
// its mode and owner.
RestoreOutcome restoreBackup(const BackupEntry& backup, const QString& backupFolder, BackupStore& store);

} // namespace velmora
