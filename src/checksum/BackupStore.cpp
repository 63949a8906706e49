/*
 * Makes a timestamped copy of a save the first time it is backed up in a run, and keeps only the
 * newest BackupStore::kept copies per file name. backUpOnce records the save's canonical path in
 * m_backedUp after a successful copy, then calls pruneOldBackups, which finds that file name's
 * backups by pattern and removes the oldest.
 */
#include "checksum/BackupStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace velmora {

QString BackupStore::backUpOnce(const QString& saveFile, const QString& backupFolder) {
    const QFileInfo info(saveFile);
    if (!info.exists())
        return {};
    // Keyed by canonical path, so two paths to one file count as one save.
    const QString key = info.canonicalFilePath();
    if (m_backedUp.contains(key))
        return {};
    if (!QDir().mkpath(backupFolder))
        return QStringLiteral("cannot create the backup folder %1").arg(QDir::toNativeSeparators(backupFolder));

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QDir(backupFolder).filePath(info.fileName() + QLatin1Char('.') + stamp);
    QString target = base + QStringLiteral(".bak");
    // Two backups in the same second get -2, -3 and so on: name.stamp.bak, then name.stamp-2.bak.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1.bak").arg(n);

    QFile source(key);
    if (!source.copy(target))
        return QStringLiteral("cannot copy it to %1: %2").arg(QDir::toNativeSeparators(target), source.errorString());
    // Recorded only after the copy succeeds, so a failed backup is tried again on the next call.
    m_backedUp.insert(key);
    pruneOldBackups(info.fileName(), backupFolder);
    return {};
}

void BackupStore::pruneOldBackups(const QString& fileName, const QString& backupFolder) const {
    const QRegularExpression ours(
        QStringLiteral("^%1\\.(\\d{8}-\\d{6})(?:-(\\d+))?\\.bak$").arg(QRegularExpression::escape(fileName)));
    struct Backup {
        QString name;
        QString stamp;
        int sequence;
    };
    QList<Backup> backups;
    for (const QString& name : QDir(backupFolder).entryList(QDir::Files)) {
        const auto match = ours.match(name);
        if (match.hasMatch())
            backups.append({name, match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        // The stamps are fixed-width digits, so comparing them as text orders them by time, newest
        // first.
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.sequence > b.sequence;
    });
    // With 12 matching backups and kept at 10, the two oldest are removed.
    for (qsizetype i = kept; i < backups.size(); ++i)
        QFile::remove(QDir(backupFolder).filePath(backups[i].name));
}

} // namespace velmora
