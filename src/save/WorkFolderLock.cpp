#include "save/WorkFolderLock.h"

#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

using Handle = std::intptr_t;
constexpr Handle noHandle = -1;

// Who holds the lock is told in its first line or two; more is never read.
constexpr int holderTextSize = 256;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A Save.lock that no Save can use: it stays as it is, and the user is told how to clear the way.
Problem notALock(const QString& path, const QString& what) {
    return Problem{path, QCoreApplication::translate(
                             "velmora::WorkFolderLock",
                             "the work folder's lock %1 is %2, which cannot be a lock; remove it and save again")
                             .arg(native(path), what)};
}

Problem cannotOpen(const QString& path, const QString& reason) {
    return Problem{path, QCoreApplication::translate("velmora::WorkFolderLock",
                                                     "the work folder's lock %1 cannot be opened (%2); remove it and "
                                                     "save again")
                             .arg(native(path), reason)};
}

Problem cannotWrite(const QString& folder, const QString& reason) {
    return Problem{folder,
                   QCoreApplication::translate("velmora::WorkFolderLock", "the work folder %1 cannot be written (%2)")
                       .arg(native(folder), reason)};
}

Problem cannotLock(const QString& path, const QString& reason) {
    return Problem{
        path, QCoreApplication::translate("velmora::WorkFolderLock", "the work folder's lock %1 cannot be taken (%2)")
                  .arg(native(path), reason)};
}

QString aLink() {
    return QCoreApplication::translate("velmora::WorkFolderLock", "a symbolic link");
}

QString aFolder() {
    return QCoreApplication::translate("velmora::WorkFolderLock", "a folder");
}

QString aDevice() {
    return QCoreApplication::translate("velmora::WorkFolderLock", "a device");
}

QString linkedElsewhere() {
    return QCoreApplication::translate("velmora::WorkFolderLock", "a file with another name as well (a hard link)");
}

// Each platform's file handling: open the lock file as a lock may be opened, try the system's lock without
// waiting, and read and write who holds it.
#ifdef _WIN32

HANDLE asHandle(Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

QString systemReason(DWORD code) {
    return reasonText(std::error_code(static_cast<int>(code), std::system_category()));
}

// The lock is a byte far past anything the file holds: a lock on the holder's name would keep the Saves that
// wait from reading it.
OVERLAPPED lockedByte() {
    OVERLAPPED at{};
    at.OffsetHigh = 0x40000000;
    return at;
}

// The open file, or noHandle while another program keeps it open to itself (a Save of an older version of this
// program, which takes its lock so); a Problem when the name is no lock file. Reparse points (links, junctions) are
// opened as themselves and refused, never followed. The file's owner is not checked: the work folder is in the
// user's own profile, where no one else makes files.
Result<Handle> openLockFile(const QString& path, const QString& folder) {
    const std::filesystem::path file = toPath(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    if (existed && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return notALock(path, aLink());
    if (existed && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return notALock(path, aFolder());
    const HANDLE opened =
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD reason = GetLastError();
        if (reason == ERROR_SHARING_VIOLATION)
            return noHandle;
        return existed ? cannotOpen(path, systemReason(reason)) : cannotWrite(folder, systemReason(reason));
    }
    const bool onDisk = GetFileType(opened) == FILE_TYPE_DISK;
    BY_HANDLE_FILE_INFORMATION information{};
    if (onDisk && !GetFileInformationByHandle(opened, &information)) {
        const DWORD reason = GetLastError();
        CloseHandle(opened);
        return cannotOpen(path, systemReason(reason));
    }
    std::optional<QString> refusal;
    if (!onDisk)
        refusal = aDevice();
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        refusal = aLink();
    else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        refusal = aFolder();
    else if (information.nNumberOfLinks > 1)
        refusal = linkedElsewhere();
    if (refusal) {
        CloseHandle(opened);
        return notALock(path, *refusal);
    }
    return reinterpret_cast<Handle>(opened);
}

Result<bool> tryLock(Handle handle, const QString& path) {
    OVERLAPPED at = lockedByte();
    if (LockFileEx(asHandle(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    const DWORD reason = GetLastError();
    if (reason == ERROR_LOCK_VIOLATION)
        return false;
    return cannotLock(path, systemReason(reason));
}

// An open file cannot be removed or replaced on Windows: the file open is the one at the path.
bool stillAt(Handle, const QString&) {
    return true;
}

QByteArray readHead(Handle handle) {
    QByteArray head(holderTextSize, Qt::Uninitialized);
    OVERLAPPED from{};
    DWORD read = 0;
    if (!ReadFile(asHandle(handle), head.data(), static_cast<DWORD>(head.size()), &read, &from))
        return {};
    head.truncate(static_cast<qsizetype>(read));
    return head;
}

bool empty(Handle handle) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(asHandle(handle), start, nullptr, FILE_BEGIN) && SetEndOfFile(asHandle(handle));
}

// Who holds the lock is only told to those who wait: the lock holds without it, so a failed write is let be.
void writeHead(Handle handle, const QByteArray& text) {
    DWORD written = 0;
    if (empty(handle))
        WriteFile(asHandle(handle), text.constData(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void closeFile(Handle handle) {
    CloseHandle(asHandle(handle));
}

void release(Handle handle) {
    empty(handle);
    OVERLAPPED at = lockedByte();
    UnlockFileEx(asHandle(handle), 0, 1, 0, &at);
    closeFile(handle);
}

#else

QString systemReason(int code) {
    return reasonText(std::error_code(code, std::generic_category()));
}

// Why the file described by `status` can be no lock of this user's, if it cannot.
std::optional<QString> refusalOf(const struct stat& status) {
    if (S_ISLNK(status.st_mode))
        return aLink();
    if (S_ISDIR(status.st_mode))
        return aFolder();
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("velmora::WorkFolderLock", "a named pipe");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return aDevice();
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("velmora::WorkFolderLock", "no regular file");
    if (status.st_uid != ::geteuid())
        return QCoreApplication::translate("velmora::WorkFolderLock", "another user's file");
    if (status.st_nlink > 1)
        return linkedElsewhere();
    return std::nullopt;
}

// The open file; a Problem when the name is no lock file. What is there is looked at before it is opened, since
// opening some devices does something; the open itself follows no link and waits on nothing, and what it opened is
// looked at again, in case the name was changed in between.
Result<Handle> openLockFile(const QString& path, const QString& folder) {
    const std::filesystem::path file = toPath(path);
    struct stat seen {};
    const bool existed = ::lstat(file.c_str(), &seen) == 0;
    if (existed)
        if (const auto refusal = refusalOf(seen))
            return notALock(path, *refusal);
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int reason = errno;
        if (reason == ELOOP)
            return notALock(path, aLink());
        if (reason == EISDIR)
            return notALock(path, aFolder());
        return existed ? cannotOpen(path, systemReason(reason)) : cannotWrite(folder, systemReason(reason));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int reason = errno;
        ::close(fd);
        return cannotOpen(path, systemReason(reason));
    }
    if (const auto refusal = refusalOf(opened)) {
        ::close(fd);
        return notALock(path, *refusal);
    }
    return Handle{fd};
}

Result<bool> tryLock(Handle handle, const QString& path) {
    int locked;
    do {
        locked = ::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    return cannotLock(path, systemReason(errno));
}

// Whether the file open is still the one at `path`: a lock taken on a file that was removed or replaced meanwhile
// keeps no one else out.
bool stillAt(Handle handle, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(static_cast<int>(handle), &opened) == 0 && ::lstat(toPath(path).c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

QByteArray readHead(Handle handle) {
    QByteArray head(holderTextSize, Qt::Uninitialized);
    const auto read = ::pread(static_cast<int>(handle), head.data(), static_cast<std::size_t>(head.size()), 0);
    head.truncate(read < 0 ? 0 : static_cast<qsizetype>(read));
    return head;
}

bool empty(Handle handle) {
    return ::ftruncate(static_cast<int>(handle), 0) == 0;
}

// Who holds the lock is only told to those who wait: the lock holds without it, so a failed write is let be.
void writeHead(Handle handle, const QByteArray& text) {
    if (!empty(handle))
        return;
    [[maybe_unused]] const auto written =
        ::pwrite(static_cast<int>(handle), text.constData(), static_cast<std::size_t>(text.size()), 0);
}

void closeFile(Handle handle) {
    ::close(static_cast<int>(handle));
}

void release(Handle handle) {
    empty(handle); // the next holder is not named after this one
    closeFile(handle);
}

#endif

// The lock file while it is being taken: closed unless it was taken.
class OpenLockFile {
public:
    OpenLockFile(QString path, QString folder)
        : m_path(std::move(path))
        , m_folder(std::move(folder)) {}
    ~OpenLockFile() {
        if (m_handle != noHandle)
            closeFile(m_handle);
    }
    OpenLockFile(const OpenLockFile&) = delete;
    OpenLockFile& operator=(const OpenLockFile&) = delete;

    // Tries to take the lock without waiting: true when taken, false while another holds it.
    Result<bool> tryTake() {
        // A file replaced between the open and the lock is opened again; a name replaced at every look is left
        // for the next.
        for (int look = 0; look < 3; ++look) {
            if (m_handle == noHandle) {
                const auto opened = openLockFile(m_path, m_folder);
                if (!opened)
                    return opened.problem();
                m_handle = *opened;
                if (m_handle == noHandle)
                    return false;
            }
            const auto taken = tryLock(m_handle, m_path);
            if (!taken || !*taken)
                return taken;
            if (stillAt(m_handle, m_path))
                return true;
            closeFile(m_handle);
            m_handle = noHandle;
        }
        return false;
    }

    // What holds the lock as the user knows it: "velmora-cli, process 4242". The file's text is anyone's: only a
    // process number and a short printable name are taken from it.
    [[nodiscard]] QString holder() const {
        const QList<QByteArray> lines = m_handle == noHandle ? QList<QByteArray>() : readHead(m_handle).split('\n');
        bool isNumber = false;
        const qint64 pid = lines.isEmpty() ? 0 : lines[0].trimmed().toLongLong(&isNumber);
        if (!isNumber || pid <= 0)
            return QCoreApplication::translate("velmora::WorkFolderLock", "another Save");
        QString program = lines.size() > 1 ? QString::fromUtf8(lines[1]).trimmed() : QString();
        if (program.size() > 64 || std::any_of(program.cbegin(), program.cend(), [](QChar c) { return !c.isPrint(); }))
            program.clear();
        if (program.isEmpty())
            return QCoreApplication::translate("velmora::WorkFolderLock", "process %1").arg(pid);
        return QCoreApplication::translate("velmora::WorkFolderLock", "%1, process %2").arg(program).arg(pid);
    }

    // The taken lock's handle, now the caller's, the holder's name written into it.
    Handle hold() {
        writeHead(m_handle, QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QCoreApplication::applicationName().toUtf8() + '\n');
        return std::exchange(m_handle, noHandle);
    }

private:
    QString m_path;
    QString m_folder;
    Handle m_handle = noHandle;
};

} // namespace

Result<WorkFolderLock> WorkFolderLock::take(const QString& folder, int waitMs,
                                            const std::function<void(const QString& holder)>& onWaiting) {
    std::error_code made;
    std::filesystem::create_directories(toPath(folder), made);
    if (made)
        return Problem{folder,
                       QCoreApplication::translate("velmora::WorkFolderLock", "the work folder %1 cannot be made (%2)")
                           .arg(native(folder), reasonText(made))};
    OpenLockFile file(QDir(folder).filePath(QLatin1String(fileName)), folder);
    const auto first = file.tryTake();
    if (!first)
        return first.problem();
    if (*first)
        return WorkFolderLock(file.hold());

    if (onWaiting)
        onWaiting(file.holder());
    const QDeadlineTimer deadline(waitMs);
    std::optional<Result<bool>> last;
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        last = file.tryTake();
        if (!*last || **last || deadline.hasExpired())
            waiting.quit();
    });
    poll.start(100);
    waiting.exec();
    if (last && !*last)
        return last->problem();
    if (last && **last)
        return WorkFolderLock(file.hold());
    return Problem{folder, QCoreApplication::translate("velmora::WorkFolderLock",
                                                       "another Save (%1) still used the work folder %2 after %3 "
                                                       "seconds")
                               .arg(file.holder(), native(folder))
                               .arg(waitMs / 1000)};
}

WorkFolderLock::WorkFolderLock(WorkFolderLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, noHandle)) {}

WorkFolderLock& WorkFolderLock::operator=(WorkFolderLock&& other) noexcept {
    if (this != &other) {
        if (m_handle != noHandle)
            release(m_handle);
        m_handle = std::exchange(other.m_handle, noHandle);
    }
    return *this;
}

WorkFolderLock::~WorkFolderLock() {
    if (m_handle != noHandle)
        release(m_handle);
}

} // namespace velmora
