#pragma once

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
};

// A save whose backups are listed, with the least size of a save of its kind.
struct ListedSave {
    QString path;
    std::uint64_t sizeNeeded = 0;
};

// The backups of `saves` (the saves that are open or stored) kept in `backupFolder`, newest first. Backups
// kept directly in the backup folder, from before each save folder had a folder of its own, are listed for the
// save of the same file name, without a folder.
std::vector<BackupEntry> listBackups(const std::vector<ListedSave>& saves, const QString& backupFolder);

// Puts a backup back in place of its save: only a regular file of a size a save of its kind has. The save as it
// is now is backed up first; then its content is
// replaced whole with the backup's, atomically, the save keeping its mode and owner. Returns a message that
// names the file and the reason when this failed (the save is then as it was, unless the message says
// otherwise), or empty text.
QString restoreBackup(const BackupEntry& backup, const QString& backupFolder, BackupStore& store);

} // namespace velmora
