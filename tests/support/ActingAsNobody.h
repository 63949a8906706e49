#pragma once

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace velmora::test {

// While alive, the test acts as the user "nobody" (the process must be root): real permission checks.
class ActingAsNobody {
public:
    static const passwd* nobody() { return ::getpwnam("nobody"); }
    ActingAsNobody() {
        if (::setegid(nobody()->pw_gid) != 0 || ::seteuid(nobody()->pw_uid) != 0)
            ADD_FAILURE() << "cannot act as nobody";
    }
    ~ActingAsNobody() {
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            std::abort();
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

    // A copy of `program` at `copy`, which nobody may run: the build folder may lie where only root can go
    // (a clone in /root), and what runs as nobody must be reachable by nobody. The folders above `copy`'s own
    // must be open to nobody already.
    static std::filesystem::path reachableCopy(const std::filesystem::path& program,
                                               const std::filesystem::path& copy) {
        using std::filesystem::perms;
        const auto readAndRun =
            perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::permissions(copy.parent_path(), readAndRun);
        std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(copy, readAndRun);
        return copy;
    }
};

} // namespace velmora::test
