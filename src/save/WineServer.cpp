/*
 * Judges whether a Wine server is running for the prefix that holds a save, so the user can be
 * warned the game may overwrite an edit. winePrefixOf finds the prefix from the canonical path,
 * wineServerFolders lists every folder where that prefix's server may keep its files, and
 * wineServerRuns asks each folder whether its lock is held. runningPrefixWarning joins these into
 * translated text. Off Unix every function gives its empty or false answer.
 */
#include "save/WineServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

QString winePrefixOf(const QString& path) {
#ifdef Q_OS_UNIX
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The last drive_c wins, so "/h/p/drive_c/x/drive_c/s" gives "/h/p/drive_c/x"; -1 (none) and 0
    // (no folder above it) both give empty.
    const qsizetype drive = canonical.lastIndexOf(QStringLiteral("/drive_c/"));
    if (drive <= 0)
        return {};
    return canonical.left(drive);
#else
    Q_UNUSED(path);
    return {};
#endif
}

#ifdef Q_OS_UNIX
namespace {

// A folder of the user's own, reached without following a link at its last step.
bool ownFolder(const QString& folder) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(folder);
    // lstat, so a link at the folder's name counts as no folder rather than its target.
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// Whether a process holds the server's lock, or, where the file system keeps no locks, its socket stands.
bool serverHoldsLock(const QString& folder) {
    if (!ownFolder(folder))
        return false;
    const QByteArray lockName = QFile::encodeName(folder + QStringLiteral("/lock"));
    // Never blocks: a FIFO put in its place opens at once and is refused as no regular file.
    const int fd = ::open(lockName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool held = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 1;
        // F_GETLK takes nothing; it only reports whether a write lock on byte 0 would be blocked,
        // and sets l_type to F_UNLCK when nothing would block it.
        if (::fcntl(fd, F_GETLK, &lock) == 0) {
            held = lock.l_type != F_UNLCK;
        } else if (errno == ENOLCK) {
            struct stat socket {};
            const QByteArray socketName = QFile::encodeName(folder + QStringLiteral("/socket"));
            held = ::lstat(socketName.constData(), &socket) == 0 && S_ISSOCK(socket.st_mode);
        }
    }
    ::close(fd);
    return held;
}

} // namespace
#endif

QStringList wineServerFolders(const QString& prefix) {
    QStringList folders;
#ifdef Q_OS_UNIX
    struct stat st {};
    // stat follows links, so the device and inode are the real folder's; device 0x803 and inode
    // 0x1a2b give "server-803-1a2b".
    if (::stat(QFile::encodeName(prefix).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return folders;
    const QString server = QStringLiteral("server-%1-%2")
                               .arg(static_cast<qulonglong>(st.st_dev), 0, 16)
                               .arg(static_cast<qulonglong>(st.st_ino), 0, 16);
    const QString uid = QString::number(::getuid());
    folders << QStringLiteral("/tmp/.wine-%1/%2").arg(uid, server);
    const QString runtime = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_RUNTIME_DIR"));
    // When XDG_RUNTIME_DIR is /run/user/<uid>, the folder is listed only once; an unset runtime
    // folder is skipped.
    for (const QString& base : {runtime, QStringLiteral("/run/user/") + uid})
        if (!base.isEmpty() && !folders.contains(base + QStringLiteral("/wine/") + server))
            folders << base + QStringLiteral("/wine/") + server;
    // The random wine-XXXXXX folders of the temporary folder: only the user's own, and only so many.
    constexpr int mostLookedAt = 64;
    QDir temporary(QDir::tempPath());
    const QStringList randomOnes =
        temporary.entryList({QStringLiteral("wine-??????")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (int i = 0; i < randomOnes.size() && i < mostLookedAt; ++i)
        folders << temporary.filePath(randomOnes.at(i)) + QLatin1Char('/') + server;
#else
    Q_UNUSED(prefix);
#endif
    return folders;
}

bool wineServerRuns(const QString& prefix) {
#ifdef Q_OS_UNIX
    // Stops at the first folder whose lock is held.
    for (const QString& folder : wineServerFolders(prefix))
        if (serverHoldsLock(folder))
            return true;
#else
    Q_UNUSED(prefix);
#endif
    return false;
}

QString runningPrefixWarning(const QString& path) {
    const QString prefix = winePrefixOf(path);
    // A path outside any prefix never reaches the server check.
    if (prefix.isEmpty() || !wineServerRuns(prefix))
        return {};
    return QCoreApplication::translate("velmora::WineServer",
                                       "%1 lies in the Wine prefix %2, where a program is running, most likely the "
                                       "game: the game may write over this edit when it next saves.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(prefix));
}

} // namespace velmora
