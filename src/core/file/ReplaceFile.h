#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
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
    ReplaceError(std::error_code code, const std::string& what, bool fileTouched)
        : std::system_error(code, what)
        , m_fileTouched(fileTouched) {}
    [[nodiscard]] bool fileTouched() const { return m_fileTouched; }

private:
    bool m_fileTouched;
};

// Why a replace put nothing in place although nothing failed: the file held other bytes than the caller read
// or last wrote, which another program wrote meanwhile. That program's version stays in place.
enum class ReplaceRefusal {
    ChangedMeanwhile = 1,
};
const std::error_category& replaceRefusalCategory();
inline std::error_code make_error_code(ReplaceRefusal refusal) {
    return {static_cast<int>(refusal), replaceRefusalCategory()};
}

// How closely a replace checks what it replaces against what the caller expects.
enum class ReplaceCheck {
    Exchanged, // the new file was swapped in at once and the old one, swapped out, compared: no write is missed
    Held,      // the old file was kept by a second link through the rename, then compared
    Before,    // the file was compared just before the rename or the overwrite (the file system offers nothing else)
};

struct Replaced {
    ReplaceMethod method;
    ReplaceCheck check;
};

// Replaces the whole content of the existing file `file` (through a symbolic link, its target) with `bytes`,
// durably, but only while it holds `expected` (what the caller read from it or last wrote into it). The new
// content is written to a temporary file beside it with the old file's mode, owner and group (as far as the
// system lets this user keep them) and exchanged with it, so the file is always either old or new; what comes
// out of the file's place is compared with `expected`, and when another program's version came out, it goes
// back in and ReplaceError(ReplaceRefusal::ChangedMeanwhile) is thrown. Where the file system cannot exchange,
// the old file is held by a second link through a rename (or, without links, compared just before). When the
// folder takes no new file (not writable, or no room for a second copy), the bytes are written over the file in
// place instead, after a comparison. Throws ReplaceError carrying the system's reason.
Replaced replaceFileContents(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                             std::span<const std::uint8_t> expected);

// Removes the temporaries that replaces of `file` left beside it when they were cut off (the program killed
// between writing one and renaming it). A temporary that a running replace still holds is left alone.
void removeStaleTemporaries(const std::filesystem::path& file);

} // namespace velmora

template <> struct std::is_error_code_enum<velmora::ReplaceRefusal> : std::true_type {};
