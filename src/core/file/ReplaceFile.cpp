#include "core/file/ReplaceFile.h"

#include "core/Translatable.h"
#include "core/file/RawFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

[[noreturn]] void fail(int error, const char* what, bool fileTouched) {
    throw ReplaceError(std::error_code(error, std::generic_category()), what, fileTouched);
}

[[noreturn]] void changedMeanwhile() {
    throw ReplaceError(ReplaceRefusal::ChangedMeanwhile, "another program changed the file meanwhile", false);
}

class ReplaceRefusalCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "replace refusal"; }
    [[nodiscard]] std::string message(int) const override {
        return QT_TRANSLATE_NOOP("velmora::ReplaceRefusal", "another program changed it meanwhile; its version stays");
    }
};

// Whether the file at `path` holds exactly `expected`. Anything that cannot be read as a regular file does not.
bool holdsExactly(const std::filesystem::path& path, std::span<const std::uint8_t> expected) {
    try {
        const RawFile file(path, RawFile::Mode::Read, expected.size());
        if (file.size() != expected.size())
            return false;
        constexpr std::size_t pieceSize = 64 * 1024;
        std::vector<std::uint8_t> piece(std::min(pieceSize, expected.size()));
        for (std::size_t offset = 0; offset < expected.size(); offset += piece.size()) {
            const auto part = std::span(piece).first(std::min(piece.size(), expected.size() - offset));
            file.readAt(offset, part);
            if (!std::equal(part.begin(), part.end(), expected.begin() + static_cast<std::ptrdiff_t>(offset)))
                return false;
        }
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Errors after which a second copy beside the file cannot be made, though the file itself may still be written.
bool folderTakesNoNewFile(int error) {
    return error == EACCES || error == EPERM || error == ENOSPC
#ifdef EDQUOT
           || error == EDQUOT
#endif
        ;
}

#ifdef _WIN32
int openForWriting(const std::filesystem::path& path, bool create) {
    int fd = -1;
    const int flags = _O_WRONLY | _O_BINARY | (create ? (_O_CREAT | _O_EXCL) : 0);
    errno = _wsopen_s(&fd, path.c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}
int writeSome(int fd, const std::uint8_t* bytes, std::size_t size) {
    return _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int setLength(int fd, std::uint64_t length) {
    errno = _chsize_s(fd, static_cast<long long>(length));
    return errno == 0 ? 0 : -1;
}
int flushToDisk(int fd) {
    return _commit(fd);
}
int closeFile(int fd) {
    return _close(fd);
}
#else
int openForWriting(const std::filesystem::path& path, bool create) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (create ? (O_CREAT | O_EXCL) : 0), 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}
ssize_t writeSome(int fd, const std::uint8_t* bytes, std::size_t size) {
    return ::write(fd, bytes, size);
}
int setLength(int fd, std::uint64_t length) {
    int result;
    do {
        result = ::ftruncate(fd, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    return result;
}
int flushToDisk(int fd) {
    return ::fsync(fd);
}
int closeFile(int fd) {
    return ::close(fd);
}
#endif

class OpenFile {
public:
    explicit OpenFile(int fd)
        : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0)
            closeFile(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    [[nodiscard]] int fd() const { return m_fd; }

    // Writes all bytes from the start, cuts the file off after them, flushes it to the disk and closes: 0, or the
    // system's error.
    int writeAllAndClose(std::span<const std::uint8_t> bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const auto put = writeSome(m_fd, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return put < 0 ? errno : EIO;
            done += static_cast<std::size_t>(put);
        }
        // Written over a longer file, the new content would keep the old one's tail.
        if (setLength(m_fd, bytes.size()) != 0)
            return errno;
        if (flushToDisk(m_fd) != 0)
            return errno;
        const int fd = m_fd;
        m_fd = -1;
        return closeFile(fd) != 0 ? errno : 0;
    }

private:
    int m_fd;
};

// The file keeps its identity (owner, group, mode, links); only its bytes and its length change.
void overwriteInPlace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    OpenFile out(openForWriting(file, false));
    if (out.fd() < 0)
        fail(errno, "cannot open the file for writing", false);
    if (const int error = out.writeAllAndClose(bytes); error != 0)
        fail(error, "cannot write the file", true);
}

#ifndef _WIN32
// Gives the new file the old one's owner, group and mode. False when the owner cannot be kept.
bool takeOverIdentity(int fd, const struct stat& old) {
    // Owner and group first: a change of owner clears set-id bits, which the mode then restores.
    bool ownerKept = old.st_uid == ::geteuid();
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) {
        ownerKept = true;
    } else {
        // The group alone, if this user is in it; otherwise the file keeps this user's group. (A (void) cast does
        // not quiet the C library's warn_unused_result, which _FORTIFY_SOURCE turns on.)
        [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        fail(errno, "cannot set the mode of the temporary file", false);
    return ownerKept;
}
#endif

// Temporaries are "<prefix><file name>.<process>-<random>.velmora-new": two copies of the program saving into
// one folder never meet, and a leftover is known by its name. (Older versions left ".<file name>.velmora-new".)
constexpr std::string_view temporarySuffix = "velmora-new";
#ifdef _WIN32
const std::wstring temporaryPrefix;
#else
const std::string temporaryPrefix = ".";
#endif

std::filesystem::path temporaryName(const std::filesystem::path& fileName) {
    static std::mt19937_64 random{std::random_device{}()};
#ifdef _WIN32
    const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
    const auto process = static_cast<unsigned long>(::getpid());
#endif
    char tag[48];
    std::snprintf(tag, sizeof tag, ".%lu-%016llx.", process, static_cast<unsigned long long>(random()));
    return std::filesystem::path(temporaryPrefix).concat(fileName.native()).concat(tag).concat(temporarySuffix);
}

bool isTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& fileName) {
    const auto start = std::filesystem::path(temporaryPrefix).concat(fileName.native()).concat(".").native();
    const auto& text = name.native();
    return text.size() >= start.size() + temporarySuffix.size() && text.starts_with(start) &&
           std::filesystem::path(text.substr(text.size() - temporarySuffix.size())) ==
               std::filesystem::path(temporarySuffix);
}

// While a replace runs, its temporary is locked: a later load's clean-up leaves it alone. The lock goes with
// the process, so a killed run's temporary is free to remove. (On Windows an open file cannot be removed.)
class HeldLock {
public:
    HeldLock() = default;
    ~HeldLock() {
#ifndef _WIN32
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    // Locks the file open as `fd` until this object goes, however `fd` itself is closed meanwhile.
    void take([[maybe_unused]] int fd) {
#ifndef _WIN32
        if (fd >= 0 && (m_fd = ::dup(fd)) >= 0)
            (void)::flock(m_fd, LOCK_EX | LOCK_NB);
#endif
    }

private:
    int m_fd = -1;
};

} // namespace

void removeStaleTemporaries(const std::filesystem::path& file) {
    std::error_code error;
    const auto target = std::filesystem::canonical(file, error);
    if (error)
        return;
    const auto fileName = target.filename();
    for (auto entry = std::filesystem::directory_iterator(target.parent_path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const auto& path = entry->path();
        if (!isTemporaryOf(path.filename(), fileName))
            continue;
#ifdef _WIN32
        std::filesystem::remove(path, error); // fails while another program still writes it
        error.clear();
#else
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
#endif
    }
}

const std::error_category& replaceRefusalCategory() {
    static const ReplaceRefusalCategory category;
    return category;
}

namespace {

// The replace's own file beside the save (its temporary, or the old file kept through the rename), removed when
// the replace ends unless it holds another program's version, which is never thrown away: it is then kept under
// a name of its own that no clean-up takes, and named in the error.
class Beside {
public:
    explicit Beside(std::filesystem::path path)
        : m_path(std::move(path)) {}
    ~Beside() {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(m_path, ignored);
        }
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // It was renamed into the file's place, or there never was one: nothing is left to remove.
    void gone() { m_path.clear(); }
    // It holds another program's version that could not go back in place.
    [[noreturn]] void keepAndFail(int error, const std::filesystem::path& target) {
        auto kept = target;
        kept += ".velmora-kept-" + std::to_string(static_cast<unsigned long long>(std::random_device{}()));
        std::error_code ignored;
        std::filesystem::rename(m_path, kept, ignored);
        gone();
        throw ReplaceError(std::error_code(error, std::generic_category()),
                           "another program changed the file meanwhile and its version could not go back in place; "
                           "it is kept as " +
                               kept.string(),
                           true);
    }

private:
    std::filesystem::path m_path;
};

void syncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#ifndef _WIN32
    // A rename reaches the disk with the folder's own entry.
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#endif
}

#if defined(__linux__) && defined(RENAME_EXCHANGE)
constexpr bool canExchange = true;
// Swaps two names at once: 0, or the system's error.
int exchange(const std::filesystem::path& a, const std::filesystem::path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}
#else
constexpr bool canExchange = false;
int exchange(const std::filesystem::path&, const std::filesystem::path&) {
    return ENOSYS;
}
#endif

// The file system (or the kernel) offers no exchange: a rename with a held link, or a comparison, must do.
bool cannotExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// The new file `temporary` swaps places with `target`: what came out is compared with `expected`, and another
// program's version goes back. False when the file system cannot exchange.
bool putInPlaceByExchange(Beside& temporary, const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          std::span<const std::uint8_t> expected) {
    if (const int error = exchange(temporary.path(), target); error != 0) {
        if (cannotExchange(error))
            return false;
        fail(error, "cannot put the new file in place", false);
    }
    // `temporary` names what was in place until now.
    if (holdsExactly(temporary.path(), expected)) {
        syncFolder(target.parent_path());
        return true; // the old file goes with `temporary`
    }
    if (const int error = exchange(temporary.path(), target); error != 0)
        temporary.keepAndFail(error, target);
    // `temporary` names the new file again, unless another program wrote it in the moment it was in place.
    if (!holdsExactly(temporary.path(), bytes))
        temporary.keepAndFail(EBUSY, target);
    syncFolder(target.parent_path());
    changedMeanwhile();
}

// The new file is renamed over `target` while a second link keeps the old one, which is then compared; another
// program's version goes back. False when the file system has no links.
#ifndef _WIN32
bool putInPlaceWithHeldLink(Beside& temporary, const std::filesystem::path& target,
                            std::span<const std::uint8_t> expected) {
    Beside held(target.parent_path() / temporaryName(target.filename()));
    if (::link(target.c_str(), held.path().c_str()) != 0) {
        held.gone();
        return false;
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        fail(errno, "cannot put the new file in place", false);
    temporary.gone();
    if (holdsExactly(held.path(), expected)) {
        syncFolder(target.parent_path());
        return true;
    }
    if (::rename(held.path().c_str(), target.c_str()) != 0)
        held.keepAndFail(errno, target);
    held.gone();
    syncFolder(target.parent_path());
    changedMeanwhile();
}
#endif

#ifdef _WIN32
// An open handle that shares only reading: while it is held, another program cannot open the file to write it.
// Where another program already has the file open for writing, nothing is held.
class HeldAgainstWriters {
public:
    explicit HeldAgainstWriters(const std::filesystem::path& path)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldAgainstWriters() {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    HeldAgainstWriters(const HeldAgainstWriters&) = delete;
    HeldAgainstWriters& operator=(const HeldAgainstWriters&) = delete;

    // Whether `path` still names the file held: a version renamed over it (Wine lets a rename replace a file
    // held so) is another file.
    [[nodiscard]] bool stillAt(const std::filesystem::path& path) const {
        BY_HANDLE_FILE_INFORMATION held{}, named{};
        if (m_handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(m_handle, &held))
            return true; // nothing held: the comparison alone decides
        const HANDLE look = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (look == INVALID_HANDLE_VALUE)
            return false;
        const bool known = GetFileInformationByHandle(look, &named);
        CloseHandle(look);
        return known && named.dwVolumeSerialNumber == held.dwVolumeSerialNumber &&
               named.nFileIndexHigh == held.nFileIndexHigh && named.nFileIndexLow == held.nFileIndexLow;
    }

private:
    HANDLE m_handle;
};
#endif

#ifndef _WIN32
// Where nothing better is offered: the file is compared, then the new one renamed over it.
void putInPlaceAfterALook(Beside& temporary, const std::filesystem::path& target,
                          std::span<const std::uint8_t> expected) {
    if (!holdsExactly(target, expected))
        changedMeanwhile();
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        fail(errno, "cannot put the new file in place", false);
    temporary.gone();
    syncFolder(target.parent_path());
}
#endif

Replaced overwriteAfterALook(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                             std::span<const std::uint8_t> expected) {
    if (!holdsExactly(target, expected))
        changedMeanwhile();
    overwriteInPlace(target, bytes);
    return {ReplaceMethod::Overwritten, ReplaceCheck::Before};
}

} // namespace

Replaced replaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                             std::span<const std::uint8_t> expected) {
    std::error_code error;
    const auto target = std::filesystem::canonical(file, error);
    if (error)
        throw ReplaceError(error, "cannot find the file", false);
#ifndef _WIN32
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        fail(errno, "cannot read the file's attributes", false);
    // A rename would replace a file that this user may not write, as if it were not read-only.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(errno, "the file is not writable", false);
#endif

    Beside temporary(target.parent_path() / temporaryName(target.filename()));
    HeldLock inUse;
    {
        OpenFile out(openForWriting(temporary.path(), true));
        inUse.take(out.fd());
        if (out.fd() < 0) {
            const int reason = errno;
            temporary.gone(); // nothing was created
            if (!folderTakesNoNewFile(reason))
                fail(reason, "cannot create a temporary file beside it", false);
            return overwriteAfterALook(target, bytes, expected);
        }
#ifndef _WIN32
        // A file owned by someone else would change hands with a rename; in place it stays theirs.
        if (!takeOverIdentity(out.fd(), old))
            return overwriteAfterALook(target, bytes, expected);
#endif
        if (const int reason = out.writeAllAndClose(bytes); reason != 0) {
            if (!folderTakesNoNewFile(reason))
                fail(reason, "cannot write a temporary file beside it", false);
            std::filesystem::remove(temporary.path(), error); // give the space back before writing in place
            temporary.gone();
            return overwriteAfterALook(target, bytes, expected);
        }
    }
    if (canExchange && putInPlaceByExchange(temporary, target, bytes, expected))
        return {ReplaceMethod::Renamed, ReplaceCheck::Exchanged};
#ifdef _WIN32
    // ReplaceFileW would check more, but it is two renames: between them the save is missing for a reader (the
    // game, the next Save), and under Wine a version renamed in then is erased unseen. One move replaces the save
    // at once; the comparison just before it is the check, made while no other program may write the save or
    // rename its own version over it (it is told the file is in use, as when the game holds it).
    {
        const HeldAgainstWriters hold(target);
        if (!holdsExactly(target, expected) || !hold.stillAt(target))
            changedMeanwhile();
    }
    if (!MoveFileExW(temporary.path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD reason = GetLastError();
        // Another program (the game, a backup tool) holds the save open without letting it be replaced: its bytes
        // may still be written, as they are where the folder takes no new file.
        if (reason == ERROR_ACCESS_DENIED || reason == ERROR_SHARING_VIOLATION) {
            std::filesystem::remove(temporary.path(), error);
            temporary.gone();
            return overwriteAfterALook(target, bytes, expected);
        }
        throw ReplaceError(std::error_code(static_cast<int>(reason), std::system_category()),
                           "cannot put the new file in place", false);
    }
    temporary.gone();
    return {ReplaceMethod::Renamed, ReplaceCheck::Before};
#else
    if (putInPlaceWithHeldLink(temporary, target, expected))
        return {ReplaceMethod::Renamed, ReplaceCheck::Held};
    putInPlaceAfterALook(temporary, target, expected);
    return {ReplaceMethod::Renamed, ReplaceCheck::Before};
#endif
}

} // namespace velmora
