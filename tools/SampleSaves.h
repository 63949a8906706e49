#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::samples {

inline constexpr std::size_t optionFileSize = 34842;
inline constexpr std::size_t mlFileSize = 1988508;
inline constexpr std::size_t blFileSize = 1847216;
inline constexpr std::size_t editFileSize = 2316946;

struct SampleFolder {
    std::filesystem::path option; // OPTION.bin
    std::filesystem::path ml;     // ML01.bin
    std::filesystem::path bl;     // BL01.bin
    std::filesystem::path edit;   // EDIT.bin
};

// Deterministic filler that stands for the parts of a save the editor does not know.
std::vector<std::uint8_t> fillerBytes(std::size_t size, std::uint32_t seed);

// The invented player name of edit data record `index`, as 8-bit text (empty for some records).
std::string playerName(std::int32_t index);
std::int16_t playerFace(std::int32_t index);
std::int16_t playerHair(std::int32_t index);
std::uint8_t playerId(std::int32_t index);

void writeOptionFile(const std::filesystem::path& path);
void writeMLFile(const std::filesystem::path& path);
void writeBLFile(const std::filesystem::path& path);
void writeEditFile(const std::filesystem::path& path);

// Creates `folder` when missing and writes the four files into it. Throws on any failure.
SampleFolder writeSampleSaves(const std::filesystem::path& folder);

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

} // namespace velmora::samples
