#pragma once

#include "save/common/Result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

// Keeps an untouched copy of each save before its first write during a run of the program. Saves from
// different folders are kept apart: each save folder has a folder of its own in the backup folder, named after
// it and holding "save-folder.txt" with the save folder's full path; a backup is
// "<file name>.<yyyyMMdd-HHmmss>.bak" there. A backup is never overwritten, and the ten newest of each save
// (by the time they were made) are kept, the one just made always among them.
class BackupStore {
public:
    static constexpr int kept = 10;
    static constexpr const char* originFileName = "save-folder.txt";

    // The backup of a save from this run, and whether this call made it.
    struct Backup {
        QString path;
        bool madeNow = false;
    };

    // Keeps `bytes`, what `saveFile` holds as it was read, as its backup unless that happened earlier in this run.
    // The backup is of the version read, never of one written meanwhile.
    Result<Backup> backUpOnce(const QString& saveFile, const QByteArray& bytes, const QString& backupFolder);
    // Keeps `bytes` as a backup of `saveFile` (a version of it this program wrote, which the file no longer holds),
    // so that the restore can put it back.
    Result<Backup> keepCopy(const QString& saveFile, const QByteArray& bytes, const QString& backupFolder);

    // The folder that holds the backups of saves from `saveFolder` (a canonical path).
    static QString folderFor(const QString& saveFolder, const QString& backupFolder);

    // "<file name>.<yyyyMMdd-HHmmss>[-n].bak": the save's file name and when the backup was made; nothing for
    // a name of another form.
    struct NameParts {
        QString saveName;
        QString madeAt; // yyyyMMdd-HHmmss
    };
    static std::optional<NameParts> partsOf(const QString& backupName);

private:
    // Makes the backup's folder and name, then has `put(save, target)` write the copy: empty text, or why not.
    Result<Backup> backUp(const QString& saveFile, const QString& backupFolder,
                          const std::function<QString(const QString& save, const QString& target)>& put);
    static void pruneOldBackups(const QString& fileName, const QString& folder, const QString& justMade);

    QHash<QString, QString> m_backups; // canonical save path -> its backup from this run
};

} // namespace velmora
