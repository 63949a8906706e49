#pragma once

#include "SampleSaves.h"

#include <cstdint>
#include <filesystem>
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

using samples::fillerBytes;
using samples::readBytes;
using samples::writeBytes;

} // namespace velmora::test
