#pragma once

#include <cstdlib>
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
};

} // namespace velmora::test
