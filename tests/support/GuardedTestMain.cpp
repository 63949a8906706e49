// Tests that need no Qt at all: the records, the stamp and the checksum tool as a process.
#include "RunGuard.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::installRunGuard();
    return velmora::test::endTestProgram(RUN_ALL_TESTS());
}
