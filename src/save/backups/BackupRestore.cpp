#include "save/backups/BackupRestore.h"

#include "core/file/RawFile.h"
#include "core/file/ReplaceFile.h"
#include "save/backups/BackupStore.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace velmora {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The save folder that a backup folder records, or empty text.
QString recordedSaveFolder(const QString& folder) {
    // One line of a path; read as any outside file is, so that a pipe or a huge file there is passed over.
    constexpr std::uint64_t largestOrigin = 64 * 1024;
    const auto origin =
        readWholeFile(QDir(folder).filePath(QString::fromLatin1(BackupStore::originFileName)), largestOrigin);
    if (!origin)
        return {};
    return QString::fromUtf8(origin->left(origin->indexOf('\n'))).trimmed();
}

// The backups in `folder` of the saves `saves` (by file name); `saveFolder` is what the list shows as their
// folder. The folder is read once, whatever the number of saves.
// Why `bytes` of a backup cannot stand for a save that holds at least `sizeNeeded`; empty text when they can.
QString wrongSize(qint64 bytes, std::uint64_t sizeNeeded) {
    if (static_cast<std::uint64_t>(bytes) < sizeNeeded)
        return QCoreApplication::translate("velmora::Backups", "it holds %1 bytes, a save of its kind at least %2")
            .arg(bytes)
            .arg(sizeNeeded);
    if (static_cast<std::uint64_t>(bytes) > largestSaveFile)
        return QCoreApplication::translate("velmora::Backups", "it holds %1 bytes, far more than a save").arg(bytes);
    return {};
}

// Why the backup file cannot be put back, found without reading it; empty text when it can.
QString unusableBackup(const QFileInfo& file, std::uint64_t sizeNeeded) {
    if (!file.isFile()) // through links: one to a device or a pipe is no backup
        return reasonText(make_error_code(FileRefusal::NotRegular));
    return wrongSize(file.size(), sizeNeeded);
}

struct SaveOfName {
    QString save;
    std::uint64_t sizeNeeded;
    RecordKind kind;
};

void addBackups(const QString& folder, const QHash<QString, SaveOfName>& saves, const QString& saveFolder,
                std::vector<BackupEntry>& into) {
    // Unsorted: the list is sorted by time afterwards, and sorting names by the locale costs more.
    for (QDirIterator files(folder, QDir::Files | QDir::System); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        const auto parts = BackupStore::partsOf(file.fileName());
        if (!parts)
            continue;
        const auto save = saves.constFind(parts->saveName);
        if (save == saves.constEnd())
            continue;
        // The name's stamp is read by hand: QDateTime::fromString with a format costs more than the rest of a
        // listing together.
        const auto number = [&](int from, int length) { return parts->madeAt.mid(from, length).toInt(); };
        QDateTime madeAt(QDate(number(0, 4), number(4, 2), number(6, 2)),
                         QTime(number(9, 2), number(11, 2), number(13, 2)));
        if (!madeAt.isValid())
            madeAt = file.lastModified();
        into.push_back({file.absoluteFilePath(), save->save, parts->saveName, saveFolder, madeAt, file.size(),
                        save->sizeNeeded, unusableBackup(file, save->sizeNeeded), save->kind});
    }
}

} // namespace

std::vector<BackupEntry> listBackups(const std::vector<ListedSave>& saves, const QString& backupFolder) {
    // The saves by the backup folder that holds theirs, and by file name.
    QHash<QString, QHash<QString, SaveOfName>> byFolder;
    QHash<QString, SaveOfName> byName;
    for (const auto& [path, sizeNeeded, kind] : saves) {
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        const QString save = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        const QString name = QFileInfo(save).fileName();
        byFolder[BackupStore::folderFor(QFileInfo(save).absolutePath(), backupFolder)].insert(name,
                                                                                              {save, sizeNeeded, kind});
        byName.insert(name, {save, sizeNeeded, kind});
    }
    std::vector<BackupEntry> entries;
    for (auto folder = byFolder.constBegin(); folder != byFolder.constEnd(); ++folder)
        addBackups(folder.key(), folder.value(), recordedSaveFolder(folder.key()), entries);
    // Backups kept directly in the backup folder, from before each save folder had one of its own.
    addBackups(backupFolder, byName, QString(), entries);

    // Each time is turned into a number once: comparing local times converts them on every comparison.
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order.emplace_back(entries[i].madeAt.toMSecsSinceEpoch(), i);
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : entries[a.second].path > entries[b.second].path;
    });
    std::vector<BackupEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& [time, index] : order)
        sorted.push_back(std::move(entries[index]));
    return sorted;
}

QString messageFor(const RestoreOutcome& outcome) {
    using Result = RestoreOutcome::Result;
    switch (outcome.result) {
    case Result::Restored:
        return {};
    case Result::BackupUnusable:
        return QCoreApplication::translate("velmora::Backups", "Cannot restore the backup %1: %2.\n%3 was not changed.")
            .arg(outcome.backup, outcome.reason, outcome.save);
    case Result::NotBackedUp:
        return QCoreApplication::translate("velmora::Backups",
                                           "Cannot back up %1 before restoring it: %2.\nIt was not changed.")
            .arg(outcome.save, outcome.reason);
    case Result::NotChanged:
        return QCoreApplication::translate("velmora::Backups", "Cannot restore %1: %2.\nIt was not changed.")
            .arg(outcome.save, outcome.reason);
    case Result::Damaged:
        break;
    }
    return QCoreApplication::translate(
               "velmora::Backups",
               "Restoring %1 failed part-way: %2.\nIt may be damaged; as it was before the restore, it "
               "is in %3.")
        .arg(outcome.save, outcome.reason, outcome.saveBackup);
}

RestoreOutcome restoreBackup(const BackupEntry& backup, const QString& backupFolder, BackupStore& store) {
    using Result = RestoreOutcome::Result;
    RestoreOutcome outcome{Result::Restored, native(backup.save), native(backup.path), {}, {}};
    const auto end = [&outcome](Result result, const QString& reason) {
        outcome.result = result;
        outcome.reason = reason;
        return outcome;
    };
    if (!backup.unusable.isEmpty())
        return end(Result::BackupUnusable, backup.unusable);
    const auto bytes = readWholeFile(backup.path, largestSaveFile);
    if (!bytes)
        return end(Result::BackupUnusable, bytes.problem().reason);
    if (const QString size = wrongSize(bytes->size(), backup.sizeNeeded); !size.isEmpty())
        return end(Result::BackupUnusable, size); // it may have changed since it was listed
    // The save as it is now is backed up from the very bytes that the restore then expects to replace: a write of
    // another program in between stays, and is never left without a copy.
    const auto now = readWholeFile(backup.save, largestSaveFile);
    if (!now)
        return end(Result::NotBackedUp, now.problem().reason);
    const auto current = store.keepCopy(backup.save, *now, backupFolder);
    if (!current)
        return end(Result::NotBackedUp, current.problem().reason);
    outcome.saveBackup = native(current->path);
    try {
        replaceFileContents(toPath(backup.save), bytesOf(*bytes), bytesOf(*now));
    } catch (const ReplaceError& error) {
        const bool refused = error.code() == ReplaceRefusal::ChangedMeanwhile;
        return end(error.fileTouched() ? Result::Damaged : Result::NotChanged,
                   refused ? reasonText(error.code()) : QString::fromLocal8Bit(error.what()));
    }
    return outcome;
}

} // namespace velmora
