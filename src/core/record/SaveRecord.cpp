/*
 * Tests for an existing path, treating any status error as absent.
 */
#include "core/record/SaveRecord.h"

namespace velmora {

bool pathExists(const std::filesystem::path& Str_Path) {
    std::error_code error;
    const auto status = std::filesystem::status(Str_Path, error);
    return !error && std::filesystem::exists(status);
}

} // namespace velmora
