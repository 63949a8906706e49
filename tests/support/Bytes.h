#pragma once

#include "SampleSaves.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#ifndef _WIN32
#include <unistd.h>
#endif
#include <vector>

namespace velmora::test {

using Bytes = std::vector<std::uint8_t>;

inline void put(Bytes& bytes, std::size_t offset, std::initializer_list<std::uint8_t> values) {
    std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

inline bool runningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// True when this user may open a read-only file for writing after all: root on Linux, and root running
// Windows programs under Wine, whose read-only attribute is a Unix mode.
inline bool mayWriteReadOnlyFile(const std::filesystem::path& path) {
    return std::fstream(path, std::ios::binary | std::ios::in | std::ios::out).is_open();
}

using samples::fillerBytes;
using samples::readBytes;
using samples::writeBytes;

} // namespace velmora::test
