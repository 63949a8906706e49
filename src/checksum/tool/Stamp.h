#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::checksum {

// A path as UTF-8 text for a message; unlike path::string() it never throws on Windows.
std::string shownPath(const std::filesystem::path& path);

// The stamp: CRC-32 of every byte from offset 4 to the end, stored little-endian in bytes 0 to 3.
// Stamps the file in place. Returns an error text, or nothing on success.
std::optional<std::string> stampFile(const std::filesystem::path& path);

// True when the file's stamp is right; an error text when it cannot be read or is too short.
std::optional<std::string> verifyFile(const std::filesystem::path& path, bool& stampIsRight);

} // namespace velmora::checksum
