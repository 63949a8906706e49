/*
 * Opens, sizes, reads and writes files at byte positions through plain descriptors, with one set
 * of helpers for the Windows C runtime and one for POSIX, which the code below uses alike. The
 * constructor looks at the path before opening, opens without blocking, then checks the open
 * descriptor and its size, closing it itself if a check throws. Reads and writes loop over partial
 * transfers and interrupted calls, and reads pad past the end with zeros. writeWholeFile creates
 * or empties a file and shares the same write loop. Failures throw std::system_error with errno or
 * a FileRefusal code.
 */
#include "core/file/RawFile.h"

#include "core/Translatable.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// Reads errno at the throw, so it must be called right after the failing call, before anything
// else can change errno.
[[noreturn]] void throwLastError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

class FileRefusalCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "file refusal"; }
    [[nodiscard]] std::string message(int code) const override {
        // A code outside the two FileRefusal values falls through to the general message below.
        switch (static_cast<FileRefusal>(code)) {
        case FileRefusal::NotRegular:
            return QT_TRANSLATE_NOOP("velmora::FileRefusal", "it is not a regular file");
        case FileRefusal::TooLarge:
            return QT_TRANSLATE_NOOP("velmora::FileRefusal", "it is far larger than a file of its kind");
        }
        return QT_TRANSLATE_NOOP("velmora::FileRefusal", "it was refused");
    }
};

#ifdef _WIN32
int openFile(const std::filesystem::path& path, RawFile::Mode mode) {
    int fd = -1;
    const int flags = mode == RawFile::Mode::Read ? (_O_RDONLY | _O_BINARY) : (_O_RDWR | _O_BINARY);
    // _wsopen_s returns its error rather than setting errno, so it is stored in errno for
    // throwLastError to report as on POSIX.
    errno = _wsopen_s(&fd, path.c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}

int createFile(const std::filesystem::path& path) {
    int fd = -1;
    errno = _wsopen_s(&fd, path.c_str(), _O_WRONLY | _O_BINARY | _O_CREAT | _O_TRUNC, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}

bool isRegular(int fd) {
    struct _stat64 status {};
    return _fstat64(fd, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

// A folder gets the system's own reason from the open.
bool namesRegularOrNothing(const std::filesystem::path& path) {
    struct _stat64 status {};
    // A path that cannot be looked at passes, so the open itself reports why.
    return _wstat64(path.c_str(), &status) != 0 || (status.st_mode & _S_IFMT) == _S_IFREG ||
           (status.st_mode & _S_IFMT) == _S_IFDIR;
}

long long readSome(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    // _read and _write take an unsigned count, so each call moves at most 1 GiB (1 << 30); readAt
    // and writeAll call again for the rest.
    return _read(fd, out, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

long long writeSome(int fd, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    return _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

int closeFile(int fd) {
    return _close(fd);
}
#else
int openFile(const std::filesystem::path& path, RawFile::Mode mode) {
    // Without waiting: a pipe with no writer would hold the open, and the program, forever.
    const int flags = (mode == RawFile::Mode::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int createFile(const std::filesystem::path& path) {
    int fd;
    do {
        // Without waiting, as for reading: a pipe there with no reader would hold the open forever.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Checked before the open as well: opening some devices does something (a tape rewinds, a terminal is taken).
// A folder gets the system's own reason.
bool namesRegularOrNothing(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return true; // the open says why
    if (S_ISDIR(status.st_mode))
        throw std::system_error(EISDIR, std::generic_category(), "cannot open file");
    // Devices, pipes and sockets give false here and are refused without ever being opened.
    return S_ISREG(status.st_mode);
}

long long readSome(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    return ::pread(fd, out, size, static_cast<off_t>(offset));
}

long long writeSome(int fd, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
    return ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
}

int closeFile(int fd) {
    return ::close(fd);
}
#endif

void writeAll(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Each call names its position (pwrite, or a seek first), so the loop never depends on the
        // descriptor's current position.
        const long long put = writeSome(fd, offset + done, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throwLastError("cannot write file");
        }
        // A write that puts nothing while bytes remain would loop forever, so it is reported as an
        // I/O error.
        if (put == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "cannot write file");
        done += static_cast<std::size_t>(put);
    }
}

} // namespace

const std::error_category& fileRefusalCategory() {
    static const FileRefusalCategory category;
    return category;
}

RawFile::RawFile(const std::filesystem::path& path, Mode mode, std::uint64_t largest) {
    if (!namesRegularOrNothing(path))
        throw std::system_error(FileRefusal::NotRegular, "cannot open file");
    m_fd = openFile(path, mode);
    if (m_fd < 0)
        throwLastError("cannot open file");
    try {
        if (!isRegular(m_fd)) // it was replaced between the look and the open
            throw std::system_error(FileRefusal::NotRegular, "cannot open file");
        // The size is taken from the open descriptor, so the file measured is the one that will be
        // read.
        if (largest != anySize && size() > largest)
            throw std::system_error(FileRefusal::TooLarge, "cannot open file");
    } catch (...) {
        closeFile(m_fd);
        throw;
    }
}

RawFile::~RawFile() {
    if (m_fd >= 0)
        closeFile(m_fd);
}

void RawFile::close() {
    const int fd = m_fd;
    // Cleared before closing so the destructor never closes it a second time, even when this close
    // throws.
    m_fd = -1;
    if (closeFile(fd) != 0)
        throwLastError("cannot close file");
}

std::uint64_t RawFile::size() const {
#ifdef _WIN32
    const long long end = _filelengthi64(m_fd);
#else
    struct stat status {};
    const long long end = ::fstat(m_fd, &status) == 0 ? static_cast<long long>(status.st_size) : -1;
#endif
    if (end < 0)
        throwLastError("cannot read the file's size");
    return static_cast<std::uint64_t>(end);
}

void RawFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    while (done < out.size()) {
        const long long got = readSome(m_fd, offset + done, out.data() + done, out.size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwLastError("cannot read file");
        }
        // Zero bytes read means the end of the file. For example, readAt(8, 4 bytes) on a 10-byte
        // file reads 2 bytes, and the fill below zeroes the other 2.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
}

void RawFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    writeAll(m_fd, offset, bytes);
}

void writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = createFile(path);
    if (fd < 0)
        throwLastError("cannot create file");
    try {
        writeAll(fd, 0, bytes);
    } catch (...) {
        // The result of this close is ignored so that the write's own error reaches the caller.
        closeFile(fd);
        throw;
    }
    // Checked because some systems report a failed write only when the file is closed.
    if (closeFile(fd) != 0)
        throwLastError("cannot close file");
}

} // namespace velmora
