/*
 * Lists the backups of a set of saves and restores one of them over its save. Backups are looked
 * for both in the folder that BackupStore::folderFor names for the save's folder and directly in
 * the shared backup folder. A restore first backs up the save's current bytes through the given
 * store, so a write that fails part-way still leaves a copy of what was there.
 */
#include "checksum/BackupRestore.h"

#include "checksum/BackupStore.h"
#include "checksum/SaveIdentity.h"
#include "common/TextCodec.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace velmora {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The save folder that a backup folder records, or empty text.
QString recordedSaveFolder(const QString& folder) {
    // The origin file's first line holds the save folder; a missing or unreadable file gives empty
    // text, the same as backups found in the shared folder carry.
    QFile origin(QDir(folder).filePath(QString::fromLatin1(BackupStore::originFileName)));
    if (!origin.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(origin.readLine()).trimmed();
}

// The backups of the save `save` in `folder`; `saveFolder` is what the list shows as the save's folder.
void addBackups(const QString& folder, const QString& save, const QString& saveFolder, std::vector<BackupEntry>& into) {
    const QString saveName = QFileInfo(save).fileName();
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        const auto parts = BackupStore::partsOf(file.fileName());
        // Files that partsOf does not parse, and backups of saves with another file name, are
        // skipped.
        if (!parts || parts->saveName != saveName)
            continue;
        // A stamp that does not parse falls back to the file's modification time, so every entry
        // has a time to sort by.
        QDateTime madeAt = QDateTime::fromString(parts->madeAt, QStringLiteral("yyyyMMdd-HHmmss"));
        if (!madeAt.isValid())
            madeAt = file.lastModified();
        into.push_back({file.absoluteFilePath(), save, saveName, saveFolder, madeAt, file.size()});
    }
}

} // namespace

std::vector<BackupEntry> listBackups(const QStringList& saves, const QString& backupFolder) {
    std::vector<BackupEntry> entries;
    QSet<QString> listed;
    for (const QString& path : saves) {
        const QFileInfo info(path);
        // A save that does not exist has no canonical path; its absolute path stands in, so it is
        // still listed.
        const QString save = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        // The same save given twice, or by two paths that resolve to one file, is searched only
        // once.
        if (path.isEmpty() || listed.contains(save))
            continue;
        listed.insert(save);
        const QString folder = BackupStore::folderFor(QFileInfo(save).absolutePath(), backupFolder);
        addBackups(folder, save, recordedSaveFolder(folder), entries);
        // The shared folder is searched too, so one save can show backups from both places.
        addBackups(backupFolder, save, QString(), entries);
    }
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        // Newest first; equal times fall back to the path, descending, so the order does not
        // depend on how the folders list their files.
        return a.madeAt != b.madeAt ? a.madeAt > b.madeAt : a.path > b.path;
    });
    return entries;
}

QString restoreBackup(const BackupEntry& backup, const QString& backupFolder, BackupStore& store) {
    const QString save = native(backup.save);
    QByteArray bytes;
    // The backup is read in full before anything is touched, so an unreadable backup leaves the
    // save as it was.
    if (const QString error = readWholeFile(backup.path, bytes); !error.isEmpty())
        return QStringLiteral("Cannot read the backup %1: %2.\n%3 was not changed.")
            .arg(native(backup.path), error, save);
    // The current save is backed up before it is overwritten; that backup's path is what the
    // part-way failure message points to.
    const auto current = store.backUpNow(backup.save, backupFolder);
    if (!current.error.isEmpty())
        return QStringLiteral("Cannot back up %1 before restoring it: %2.\nIt was not changed.")
            .arg(save, current.error);
    try {
        replaceFileContents(toPath(backup.save), std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                           static_cast<std::size_t>(bytes.size())));
    } catch (const ReplaceError& error) {
        const QString reason = QString::fromLocal8Bit(error.what());
        // fileTouched separates a failure before the save changed from one after it began
        // changing.
        if (!error.fileTouched())
            return QStringLiteral("Cannot restore %1: %2.\nIt was not changed.").arg(save, reason);
        return QStringLiteral("Restoring %1 failed part-way: %2.\nIt may be damaged; as it was before the "
                              "restore, it is in %3.")
            .arg(save, reason, native(current.backup));
    }
    // Empty text means the restore succeeded.
    return {};
}

} // namespace velmora
