#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::checksum {

// The line `Checksum --scheme` prints. The editor looks for it in the tool's file to know that the tool beside
// it is this one, whose stamps it can check; a replaced tool's scheme is its own.
inline constexpr std::string_view schemeMark = "Velmora checksum tool: CRC-32 of bytes 4 to the end, in bytes 0 to 3";

// A path as UTF-8 text for a message; unlike path::string() it never throws on Windows.
std::string shownPath(const std::filesystem::path& path);

// The stamp: CRC-32 of every byte from offset 4 to the end, stored little-endian in bytes 0 to 3.
// Stamps the file in place. Returns an error text, or nothing on success.
std::optional<std::string> stampFile(const std::filesystem::path& path);

// True when `bytes` carry a right stamp (and are long enough to hold one).
bool holdsRightStamp(std::span<const std::uint8_t> bytes);

// True when the file's stamp is right; an error text when it cannot be read or is too short.
std::optional<std::string> verifyFile(const std::filesystem::path& path, bool& stampIsRight);

} // namespace velmora::checksum
