/*
 * Writes and prunes backup copies of save files, and remembers for the run which backup each save
 * got. keepCopy and backUpOnce both end in backUp. backUp resolves the save's canonical path and
 * creates the per-folder backup directory from folderFor. It rewrites that directory's origin file
 * with the save folder's path, picks an unused timestamped name and has the caller's callback
 * write the bytes. It then stamps the copy's time and prunes older backups of that file name.
 * m_backups is the only state: backUpOnce reads it and backUp overwrites it, so a later keepCopy
 * changes what backUpOnce returns for that save.
 */
#include "save/backups/BackupStore.h"

#include "core/file/RawFile.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velmora {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// Joins the folder's last path component with the first 10 hex digits of a SHA-1 of its UTF-8
// path, so two folders both named "saves" get different suffixes. A path with no last component,
// such as a filesystem root, uses "root" instead. The hash is of the exact text given, so the same
// folder spelled two ways maps to two backup folders.
QString BackupStore::folderFor(const QString& saveFolder, const QString& backupFolder) {
    // The name is readable and still tells apart two folders of the same name.
    const QByteArray hash = QCryptographicHash::hash(saveFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString name = QFileInfo(saveFolder).fileName();
    return QDir(backupFolder)
        .filePath((name.isEmpty() ? QStringLiteral("root") : name) + QLatin1Char('-') +
                  QString::fromLatin1(hash.left(10)));
}

Result<BackupStore::Backup> BackupStore::backUpOnce(const QString& saveFile, const QByteArray& bytes,
                                                    const QString& backupFolder) {
    // A save that does not exist has an empty canonical path; it skips the lookup and reaches
    // backUp, which reports it missing.
    const QString key = QFileInfo(saveFile).canonicalFilePath();
    if (const auto earlier = m_backups.constFind(key); !key.isEmpty() && earlier != m_backups.constEnd())
        return Backup{*earlier, false};
    return keepCopy(saveFile, bytes, backupFolder);
}

std::optional<BackupStore::NameParts> BackupStore::partsOf(const QString& backupName) {
    // The greedy first group lets the save name hold dots: in "team.sav.<8 digits>-<6
    // digits>-3.bak" it captures "team.sav", and the optional "-3" counter is left out of the
    // stamp.
    static const QRegularExpression form(QStringLiteral("^(.+)\\.(\\d{8}-\\d{6})(?:-\\d+)?\\.bak$"));
    const auto match = form.match(backupName);
    if (!match.hasMatch())
        return std::nullopt;
    return NameParts{match.captured(1), match.captured(2)};
}

Result<BackupStore::Backup> BackupStore::keepCopy(const QString& saveFile, const QByteArray& bytes,
                                                  const QString& backupFolder) {
    return backUp(saveFile, backupFolder, [&bytes](const QString&, const QString& target) -> QString {
        // Made new, as a copy is: a backup that another process made under the same name meanwhile stays.
        QFile copy(target);
        // NewOnly makes open fail when the name already exists; the file is then not open, so the
        // other process's file is not removed below.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) || copy.write(bytes) != bytes.size() ||
            !copy.flush()) {
            const QString why = copy.errorString();
            if (copy.isOpen())
                copy.remove();
            return why;
        }
        return {};
    });
}

Result<BackupStore::Backup> BackupStore::backUp(const QString& saveFile, const QString& backupFolder,
                                                const std::function<QString(const QString&, const QString&)>& put) {
    const QFileInfo info(saveFile);
    const QString key = info.canonicalFilePath();
    if (key.isEmpty())
        return Problem{saveFile, QCoreApplication::translate("velmora::Backups", "the file does not exist")};

    const QString saveFolder = QFileInfo(key).absolutePath();
    const QString folder = folderFor(saveFolder, backupFolder);
    if (!QDir().mkpath(folder))
        return Problem{
            folder,
            QCoreApplication::translate("velmora::Backups", "cannot create the backup folder %1").arg(native(folder))};
    const QString origin = QDir(folder).filePath(QString::fromLatin1(originFileName));
    try {
        // The origin file is rewritten on every backup, holding the save folder with native
        // separators and a trailing newline; the restore listing reads its first line back.
        const QByteArray line = native(saveFolder).toUtf8() + '\n';
        writeWholeFile(toPath(origin), std::span(reinterpret_cast<const std::uint8_t*>(line.constData()),
                                                 static_cast<std::size_t>(line.size())));
    } catch (const std::system_error& error) {
        return Problem{origin, QCoreApplication::translate("velmora::Backups", "cannot write %1: %2")
                                   .arg(native(origin), reasonText(error.code()))};
    }

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QDir(folder).filePath(info.fileName() + QLatin1Char('.') + stamp);
    QString target = base + QStringLiteral(".bak");
    // A second backup within the same second gets "-2", then "-3" and so on, so no existing backup
    // is overwritten.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1.bak").arg(n);

    if (const QString failed = put(key, target); !failed.isEmpty())
        return Problem{
            target,
            QCoreApplication::translate("velmora::Backups", "cannot copy it to %1: %2").arg(native(target), failed)};
    // The copy's time is when it was made, whatever time the save had: pruning goes by it.
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    // Replaces any earlier entry for this save, so backUpOnce later returns this newest backup.
    m_backups.insert(key, target);
    pruneOldBackups(info.fileName(), folder, target);
    return Backup{target, true};
}

void BackupStore::pruneOldBackups(const QString& fileName, const QString& folder, const QString& justMade) {
    const QRegularExpression ours(
        QStringLiteral("^%1\\.\\d{8}-\\d{6}(?:-\\d+)?\\.bak$").arg(QRegularExpression::escape(fileName)));
    // Only names are read for the other saves' backups: a folder may hold thousands of them.
    const QString start = fileName + QLatin1Char('.');
    const QString justMadeName = QFileInfo(justMade).fileName();
    QFileInfoList others;
    for (QDirIterator backups(folder, QDir::Files); backups.hasNext();) {
        backups.next();
        const QString name = backups.fileName();
        // The prefix test is a cheap filter, so the regex runs only on names that can belong to
        // this save.
        if (name.startsWith(start) && name != justMadeName && ours.match(name).hasMatch())
            others.append(backups.fileInfo());
    }
    // Clocks change and copies come from other machines: no date, in a name or on a file, can put the backup
    // just made out of the kept ones.
    std::sort(others.begin(), others.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    // With kept at 10, removal starts at index 9 of the newest-first list: nine older backups
    // survive beside the one just made, ten in all.
    for (qsizetype i = kept - 1; i < others.size(); ++i)
        QFile::remove(others[i].absoluteFilePath());
}

} // namespace velmora
