/*
 * Computes and checks the stamp of a file. The whole file is read into memory, and zlib computes
 * the CRC-32 of everything after the first four bytes. stampFile writes that value into those four
 * bytes, while verifyFile compares it with them. readWhole rejects files too short to hold a
 * stamp, so stampOf always receives at least four bytes through it.
 */
#include "Stamp.h"

#include "record/LittleEndian.h"

#include <array>
#include <fstream>
#include <vector>
#include <zlib.h>

namespace velmora::checksum {

namespace {

constexpr std::size_t stampSize = 4;

std::optional<std::string> readWhole(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    // Opened at the end, so tellg gives the size before the seek back to the start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "cannot open " + shownPath(path);
    // One read of the whole file, not one call per byte.
    const auto size = static_cast<std::streamsize>(in.tellg());
    if (size < 0)
        return "cannot read " + shownPath(path);
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return "cannot read " + shownPath(path);
    if (bytes.size() < stampSize)
        return shownPath(path) + " is shorter than its 4-byte stamp";
    return std::nullopt;
}

} // namespace

std::string shownPath(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

std::uint32_t stampOf(std::span<const std::uint8_t> file) {
    // zlib takes the length as uInt; feed it in pieces so any size works.
    uLong crc = crc32(0L, Z_NULL, 0);
    // A 10-byte file is checksummed over bytes 4 to 9. The stamp bytes never count, which is why a
    // stamped file can be checked against its own stamp.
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
    std::array<std::uint8_t, stampSize> stamp{};
    encodeLE(stampOf(bytes), stamp.data());
    // in together with out opens the existing file without truncating it, so only bytes 0 to 3
    // change.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(stamp.data()), stampSize);
    out.flush();
    if (!out)
        return "cannot write the stamp into " + shownPath(path);
    return std::nullopt;
}

std::optional<std::string> verifyFile(const std::filesystem::path& path, bool& stampIsRight) {
    std::vector<std::uint8_t> bytes;
    if (auto error = readWhole(path, bytes))
        return error;
    stampIsRight = decodeLE<std::uint32_t>(bytes.data()) == stampOf(bytes);
    return std::nullopt;
}

} // namespace velmora::checksum
