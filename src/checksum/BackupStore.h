#pragma once

#include <QSet>
#include <QString>

namespace velmora {

// Keeps an untouched copy of each save before its first write during a run of the program, as
// "<file name>.<yyyyMMdd-HHmmss>.bak" in one folder, never overwriting a backup and keeping the ten newest
// per file name.
class BackupStore {
public:
    static constexpr int kept = 10;

    // Backs `saveFile` up unless that happened earlier in this run or the file does not exist yet.
    // Returns an error text, or empty text on success.
    QString backUpOnce(const QString& saveFile, const QString& backupFolder);

private:
    void pruneOldBackups(const QString& fileName, const QString& backupFolder) const;

    QSet<QString> m_backedUp;
};

} // namespace velmora
