#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace velmora {

enum class ReplaceMethod {
    Renamed,     // a complete new file took the old one's place at once
    Overwritten, // the folder takes no new file, so the bytes went over the old ones in place
};

// A failed replace. `fileTouched` tells whether the file itself may have been written before the failure
// (only an in-place overwrite can leave it part old, part new).
class ReplaceError : public std::system_error {
public:
    ReplaceError(std::error_code code, const char* what, bool fileTouched)
        : std::system_error(code, what)
        , m_fileTouched(fileTouched) {}
    [[nodiscard]] bool fileTouched() const { return m_fileTouched; }

private:
    bool m_fileTouched;
};

// Replaces the whole content of the existing file `file` (through a symbolic link, its target) with `bytes`,
// durably. The new content is written to a temporary file beside it with the old file's mode, owner and
// group (as far as the system lets this user keep them) and renamed over it, so the file is always either
// old or new. When the folder takes no new file (not writable, or no room for a second copy), the bytes are
// written over the file in place instead. Throws ReplaceError carrying the system's reason.
ReplaceMethod replaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Removes the temporaries that replaces of `file` left beside it when they were cut off (the program killed
// between writing one and renaming it). A temporary that a running replace still holds is left alone.
void removeStaleTemporaries(const std::filesystem::path& file);

} // namespace velmora
