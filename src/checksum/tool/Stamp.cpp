#include "Stamp.h"

#include <fstream>
#include <iterator>
#include <vector>
#include <zlib.h>

namespace velmora::checksum {

namespace {

constexpr std::size_t stampSize = 4;

std::optional<std::string> readWhole(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot open " + path.string();
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return "cannot read " + path.string();
    if (bytes.size() < stampSize)
        return path.string() + " is shorter than its 4-byte stamp";
    return std::nullopt;
}

} // namespace

std::uint32_t stampOf(std::span<const std::uint8_t> file) {
    // zlib takes the length as uInt; feed it in pieces so any size works.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (auto rest = file.subspan(stampSize); !rest.empty();) {
        const auto piece = std::min<std::size_t>(rest.size(), 1u << 30);
        crc = crc32(crc, rest.data(), static_cast<uInt>(piece));
        rest = rest.subspan(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

std::optional<std::string> stampFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (auto error = readWhole(path, bytes))
        return error;
    const std::uint32_t crc = stampOf(bytes);
    const char stamp[stampSize]{static_cast<char>(crc & 0xFF), static_cast<char>((crc >> 8) & 0xFF),
                                static_cast<char>((crc >> 16) & 0xFF), static_cast<char>((crc >> 24) & 0xFF)};
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(0);
    out.write(stamp, stampSize);
    out.flush();
    if (!out)
        return "cannot write the stamp into " + path.string();
    return std::nullopt;
}

std::optional<std::string> verifyFile(const std::filesystem::path& path, bool& stampIsRight) {
    std::vector<std::uint8_t> bytes;
    if (auto error = readWhole(path, bytes))
        return error;
    const std::uint32_t stored = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                 (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                 (static_cast<std::uint32_t>(bytes[3]) << 24);
    stampIsRight = stored == stampOf(bytes);
    return std::nullopt;
}

} // namespace velmora::checksum
