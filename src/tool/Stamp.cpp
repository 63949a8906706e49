/*
 * Computes and checks a 4-byte stamp: the zlib CRC-32 of a file's bytes after the first four,
 * stored little-endian in those four. readStamps reads a file once, in pieces, and returns both
 * the stamp stored in it and the one its content calls for. stampFile writes the second over bytes
 * 0 to 3 in place, and verifyFile compares the two. holdsRightStamp does the same check on bytes
 * already in memory. Each file function returns an error text, or nothing on success, and names
 * paths through shownPath.
 */
#include "Stamp.h"

#include "core/record/LittleEndian.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <zlib.h>

namespace velmora::checksum {

namespace {

// Bytes 0 to 3 hold the stamp, so the CRC always starts at offset 4.
constexpr std::size_t stampSize = 4;
// Shared by file reads and in-memory hashing, and small enough that each piece's length fits
// zlib's uInt.
constexpr std::size_t pieceSize = 64 * 1024;

// The stamp the file holds and the one its content calls for, read in pieces: the file is never held whole,
// since a fresh buffer of a save's size costs more in page faults than reading it.
struct Stamps {
    std::uint32_t stored = 0;
    std::uint32_t due = 0;
};

std::optional<std::string> readStamps(const std::filesystem::path& path, Stamps& stamps) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot open " + shownPath(path);
    std::array<char, pieceSize> piece; // filled by each read before use
    in.read(piece.data(), stampSize);
    if (in.bad())
        return "cannot read " + shownPath(path);
    // A file of 0 to 3 bytes ends here; one of exactly 4 bytes passes and gets the CRC of no
    // bytes.
    if (in.gcount() < static_cast<std::streamsize>(stampSize))
        return shownPath(path) + " is shorter than its 4-byte stamp";
    stamps.stored = decodeLE<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(piece.data()));
    uLong crc = crc32(0L, Z_NULL, 0);
    // A short read sets eof and fail, but its partial piece is still hashed through gcount before
    // the loop test ends it; a body that is an exact multiple of the piece size adds one last read
    // of 0 bytes, which leaves the CRC unchanged.
    while (in) {
        in.read(piece.data(), pieceSize);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(in.gcount()));
    }
    // eof and fail are the normal end of the loop, so only bad counts as a read error here.
    if (in.bad())
        return "cannot read " + shownPath(path);
    stamps.due = static_cast<std::uint32_t>(crc);
    return std::nullopt;
}

} // namespace

std::string shownPath(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

std::optional<std::string> stampFile(const std::filesystem::path& path) {
    Stamps stamps;
    if (auto error = readStamps(path, stamps))
        return error;
    std::array<std::uint8_t, stampSize> stamp{};
    encodeLE(stamps.due, stamp.data());
    // Opened for reading and writing so the file is not truncated; only bytes 0 to 3 change.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(stamp.data()), stampSize);
    out.flush();
    // A failed open is caught here too, because seekp and write do nothing on a stream already in
    // a failed state.
    if (!out)
        return "cannot write the stamp into " + shownPath(path);
    return std::nullopt;
}

bool holdsRightStamp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < stampSize)
        return false;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (auto rest = bytes.subspan(stampSize); !rest.empty();) { // crc32 takes at most 4 GiB a call
        // For a 200 KiB body the pieces are 64, 64, 64 and 8 KiB.
        const auto piece = rest.first(std::min<std::size_t>(rest.size(), pieceSize));
        crc = crc32(crc, piece.data(), static_cast<uInt>(piece.size()));
        rest = rest.subspan(piece.size());
    }
    return decodeLE<std::uint32_t>(bytes.data()) == static_cast<std::uint32_t>(crc);
}

std::optional<std::string> verifyFile(const std::filesystem::path& path, bool& stampIsRight) {
    Stamps stamps;
    if (auto error = readStamps(path, stamps))
        return error;
    // Never set when readStamps fails, so callers must check the error first.
    stampIsRight = stamps.stored == stamps.due;
    return std::nullopt;
}

} // namespace velmora::checksum
