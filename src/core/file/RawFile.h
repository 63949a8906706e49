#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <system_error>

namespace velmora {

// The most a file of each kind may hold: far more than a real one, far less than a hostile one (a sparse
// file of many gigabytes, a settings file grown without end). The largest save, the edit data, is about 2 MiB.
inline constexpr std::uint64_t largestSaveFile = std::uint64_t{64} << 20;
inline constexpr std::uint64_t largestCardFile = std::uint64_t{1} << 20;
inline constexpr std::uint64_t largestSettingsFile = std::uint64_t{1} << 20;
inline constexpr std::uint64_t anySize = std::numeric_limits<std::uint64_t>::max();

// Why a file was refused before a byte of it was read.
enum class FileRefusal {
    NotRegular = 1, // a folder, a device, a pipe: reading it could block or never end
    TooLarge,
};
const std::error_category& fileRefusalCategory();
inline std::error_code make_error_code(FileRefusal refusal) {
    return {static_cast<int>(refusal), fileRefusalCategory()};
}

// A file opened for raw access at byte positions, closed when the object goes away. Only a regular file is
// opened (through links), without waiting on it: a pipe or device is refused at once.
// Every failure throws std::system_error carrying the system's reason, or a FileRefusal.
class RawFile {
public:
    enum class Mode {
        Read,      // existing file, read only
        ReadWrite, // existing file, read and write in place; opening creates, truncates and grows nothing
    };

    // A file larger than `largest` is refused.
    RawFile(const std::filesystem::path& path, Mode mode, std::uint64_t largest = anySize);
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

// Writes `bytes` as the whole content of the file at `path`, created or emptied first. Throws
// std::system_error carrying the system's reason.
void writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace velmora

template <> struct std::is_error_code_enum<velmora::FileRefusal> : std::true_type {};
