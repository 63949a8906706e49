// The checksum tool stamps any file of four bytes or more so that it verifies, and refuses shorter ones.
#include "FuzzInput.h"
#include "tool/Stamp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto input = velmora::fuzz::scratch("BL.bin");
    velmora::fuzz::writeFile(input, data, size);
    const auto error = velmora::checksum::stampFile(input);
    if (error.has_value() != (size < 4))
        std::abort();
    bool right = false;
    const auto verifyError = velmora::checksum::verifyFile(input, right);
    if (size >= 4 && (verifyError || !right))
        std::abort();
    const auto after = velmora::fuzz::readFile(input);
    if (after.size() != size ||
        (size > 4 &&
         after.compare(4, std::string::npos, std::string(reinterpret_cast<const char*>(data) + 4, size - 4)) != 0))
        std::abort();
    return 0;
}
