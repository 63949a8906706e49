/*
 * Implements RawFile over plain file descriptors, with one set of helpers built on Windows CRT
 * calls and one on POSIX calls. Reads and writes loop until the whole span is handled, retrying
 * interrupted calls; a read stops at end of file and zeroes the rest, while a write that makes no
 * progress counts as an I/O error. Failures throw std::system_error built from errno, except in
 * the destructor, which ignores a failed close.
 */
#include "platform/RawFile.h"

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

[[noreturn]] void throwLastError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

#ifdef _WIN32
int openFile(const std::filesystem::path& path, RawFile::Mode mode) {
    int fd = -1;
    const int flags = mode == RawFile::Mode::Read ? (_O_RDONLY | _O_BINARY) : (_O_RDWR | _O_BINARY);
    // _wsopen_s returns its error code rather than setting errno, so it is stored in errno for
    // throwLastError; other processes may still share the file.
    errno = _wsopen_s(&fd, path.c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return fd;
}

long long readSome(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    if (_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    // Each call is capped at 1 GiB (1u << 30 bytes) because _read takes an unsigned count; the
    // loops in readAt and writeAt request the rest.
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
    const int flags = mode == RawFile::Mode::Read ? O_RDONLY : O_RDWR;
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of child processes; the 0666 mode would only matter
        // on creation, which these flags never ask for.
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

long long readSome(int fd, std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    // pread and pwrite take the offset with each call and leave the file position alone, so no
    // separate seek is needed here.
    return ::pread(fd, out, size, static_cast<off_t>(offset));
}

long long writeSome(int fd, std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
    return ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
}

int closeFile(int fd) {
    return ::close(fd);
}
#endif

} // namespace

RawFile::RawFile(const std::filesystem::path& path, Mode mode)
    : m_fd(openFile(path, mode)) {
    if (m_fd < 0)
        throwLastError("cannot open file");
}

RawFile::~RawFile() {
    if (m_fd >= 0)
        closeFile(m_fd);
}

void RawFile::close() {
    // The descriptor is cleared before closing, so the destructor never closes it a second time,
    // even when close throws.
    const int fd = m_fd;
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
            // An interrupted call retries the same chunk; any other error throws.
            if (errno == EINTR)
                continue;
            throwLastError("cannot read file");
        }
        // End of file stops the loop and the rest is zero-filled below; e.g. reading 8 bytes at
        // offset 96 of a 100-byte file gives 4 file bytes and then 4 zeros.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
}

void RawFile::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long put = writeSome(m_fd, offset + done, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throwLastError("cannot write file");
        }
        // A write that moves no bytes would loop forever, so it is reported as an I/O error.
        if (put == 0)
            throw std::system_error(std::make_error_code(std::errc::io_error), "cannot write file");
        done += static_cast<std::size_t>(put);
    }
}

} // namespace velmora
