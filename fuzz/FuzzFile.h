#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::fuzz {

// The checksum tool works on files, so its inputs go through a real one.
inline std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()) + "-" + name);
}

inline void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Mostly the input as it is; one input in sixteen is stretched to any length up to `limit` (the first three
// bytes choose the length, the rest repeats), so that the far fields and files too short for them are reached.
inline std::vector<std::uint8_t> stretched(const std::uint8_t* data, std::size_t size, std::size_t limit) {
    if (size < 4 || (data[0] & 0x0F) != 0)
        return {data, data + size};
    const std::size_t length = (data[0] | data[1] << 8 | data[2] << 16) % limit;
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = data[3 + i % (size - 3)];
    return bytes;
}

} // namespace velmora::fuzz
