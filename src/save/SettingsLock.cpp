#include "save/SettingsLock.h"

#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <thread>

#ifdef _WIN32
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

QString busy(std::chrono::milliseconds patience) {
    return QCoreApplication::translate("velmora::StoredSettings",
                                       "another Velmora or velmora-cli kept changing the settings for %1 seconds; "
                                       "try again")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(patience).count());
}

} // namespace

#ifdef _WIN32

Result<std::shared_ptr<SettingsLock>> SettingsLock::take(const QString& lockFile, std::chrono::milliseconds patience) {
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(lockFile.utf16()));
    if (!mutex)
        return Problem{lockFile,
                       reasonText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()))};
    std::shared_ptr<SettingsLock> lock(new SettingsLock);
    lock->m_mutex = mutex;
    // An abandoned mutex (its owner ended while holding it) is taken over: the registry writes each value whole.
    switch (::WaitForSingleObject(mutex, static_cast<DWORD>(patience.count()))) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:
        return lock;
    default:
        ::CloseHandle(mutex);
        lock->m_mutex = nullptr;
        return Problem{lockFile, busy(patience)};
    }
}

SettingsLock::~SettingsLock() {
    if (m_mutex) {
        ::ReleaseMutex(m_mutex);
        ::CloseHandle(m_mutex);
    }
}

#else

Result<std::shared_ptr<SettingsLock>> SettingsLock::take(const QString& lockFile, std::chrono::milliseconds patience) {
    const QString shown = QDir::toNativeSeparators(lockFile);
    const auto notALock = [&shown] {
        return Problem{shown, QCoreApplication::translate("velmora::StoredSettings",
                                                          "it is not a regular file of yours, so it cannot be the "
                                                          "settings' lock; remove it")};
    };
    const auto systemSays = [&shown](int error) {
        return Problem{shown, reasonText(std::error_code(error, std::generic_category()))};
    };
    const QByteArray name = QFile::encodeName(lockFile);
    // Only ever a regular file, opened without following a link and without waiting: opening a pipe would wait for
    // a writer, a device could do anything.
    struct stat seen {};
    if (::lstat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode))
        return notALock();
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ELOOP ? notALock() : systemSays(errno);
    std::shared_ptr<SettingsLock> lock(new SettingsLock);
    lock->m_fd = fd;
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid())
        return notALock();
    const auto until = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        // A file system without locks (some network shares): the settings are still kept, one change at a time
        // as far as the player's own hands go.
        if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS)
            return lock;
        if (error != EWOULDBLOCK)
            return systemSays(error);
        if (std::chrono::steady_clock::now() >= until)
            return Problem{shown, busy(patience)};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock;
}

SettingsLock::~SettingsLock() {
    if (m_fd >= 0)
        ::close(m_fd); // lets the lock go
}

#endif

} // namespace velmora
