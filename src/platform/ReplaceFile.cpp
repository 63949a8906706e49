#include "platform/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <string>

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
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

[[noreturn]] void fail(int error, const char* what, bool fileTouched) {
    throw ReplaceError(std::error_code(error, std::generic_category()), what, fileTouched);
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

    // Writes all bytes from the current position, flushes them to the disk and closes: 0, or the system's error.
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
        if (flushToDisk(m_fd) != 0)
            return errno;
        const int fd = m_fd;
        m_fd = -1;
        return closeFile(fd) != 0 ? errno : 0;
    }

private:
    int m_fd;
};

// The file keeps its identity (owner, group, mode, links); only its bytes change. It has the new length
// already, so nothing is truncated or grown.
void overwriteInPlace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    OpenFile out(openForWriting(file, false));
    if (out.fd() < 0)
        fail(errno, "cannot open the file for writing", false);
    if (const int error = out.writeAllAndClose(bytes); error != 0)
        fail(error, "cannot write the file", true);
}

struct RemoveUnlessKept {
    std::filesystem::path path;
    bool keep = false;
    ~RemoveUnlessKept() {
        if (!keep) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
};

#ifndef _WIN32
// Gives the new file the old one's owner, group and mode. False when the owner cannot be kept.
bool takeOverIdentity(int fd, const struct stat& old) {
    // Owner and group first: a change of owner clears set-id bits, which the mode then restores.
    bool ownerKept = old.st_uid == ::geteuid();
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        ownerKept = true;
    else
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid); // the group alone, if this user is in it
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        fail(errno, "cannot set the mode of the temporary file", false);
    return ownerKept;
}
#endif

} // namespace

ReplaceMethod replaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    const auto target = std::filesystem::canonical(file, error);
    if (error)
        throw ReplaceError(error, "cannot find the file", false);
#ifdef _WIN32
    const auto temporary = std::filesystem::path(target).concat(L".velmora-new");
#else
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        fail(errno, "cannot read the file's attributes", false);
    // A rename would replace a file that this user may not write, as if it were not read-only.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(errno, "the file is not writable", false);
    const auto temporary = target.parent_path() / ("." + target.filename().string() + ".velmora-new");
    std::filesystem::remove(temporary, error); // left over from a run that was killed
#endif

    RemoveUnlessKept cleanup{temporary};
    {
        OpenFile out(openForWriting(temporary, true));
        if (out.fd() < 0) {
            const int reason = errno;
            if (!folderTakesNoNewFile(reason))
                fail(reason, "cannot create a temporary file beside it", false);
            cleanup.keep = true; // nothing was created
            overwriteInPlace(target, bytes);
            return ReplaceMethod::Overwritten;
        }
#ifndef _WIN32
        if (!takeOverIdentity(out.fd(), old)) {
            // A file owned by someone else would change hands with a rename; in place it stays theirs.
            overwriteInPlace(target, bytes);
            return ReplaceMethod::Overwritten;
        }
#endif
        if (const int reason = out.writeAllAndClose(bytes); reason != 0) {
            if (!folderTakesNoNewFile(reason))
                fail(reason, "cannot write a temporary file beside it", false);
            std::filesystem::remove(temporary, error); // give the space back before writing in place
            overwriteInPlace(target, bytes);
            return ReplaceMethod::Overwritten;
        }
    }
#ifdef _WIN32
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw ReplaceError(std::error_code(static_cast<int>(GetLastError()), std::system_category()),
                           "cannot put the new file in place", false);
#else
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(errno, "cannot put the new file in place", false);
    // The rename reaches the disk with the folder's own entry.
    if (const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
#endif
    cleanup.keep = true;
    return ReplaceMethod::Renamed;
}

} // namespace velmora
