#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace velmora {

// A file opened for raw access at byte positions, closed when the object goes away.
// Every failure throws std::system_error carrying the system's reason.
class RawFile {
public:
    enum class Mode {
        Read,      // existing file, read only
        ReadWrite, // existing file, read and write in place; opening creates, truncates and grows nothing
    };

    RawFile(const std::filesystem::path& path, Mode mode);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    [[nodiscard]] std::uint64_t size() const;
    // Fills `out` from `offset`; bytes beyond the end of the file read as 0.
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
    // Writes `bytes` at `offset`; a gap left beyond the old end reads as 0.
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Closes now so that a failure the system reports only at close reaches the caller.
    void close();

private:
    int m_fd = -1;
};

} // namespace velmora
