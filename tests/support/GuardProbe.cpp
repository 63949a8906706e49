// A window test program that stops early on purpose, one way per test, so that ctest can show that such a run
// fails (each is registered as a run that must fail). The probes are disabled: only those runs start them.
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

void crash() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

TEST(GuardProbe, Passes) {
    SUCCEED();
}

TEST(GuardProbe, DISABLED_CrashesInATest) {
    crash();
}

// Off the test's thread, past any handler the test framework sets around a test's body.
TEST(GuardProbe, DISABLED_CrashesOnAnotherThread) {
    std::thread(crash).join();
}

TEST(GuardProbe, DISABLED_ExitsWithSuccessMidway) {
    std::exit(0);
}

TEST(GuardProbe, DISABLED_ThrowsPastEveryHandler) {
    std::thread([] { throw std::runtime_error("thrown on a thread"); }).join();
}

} // namespace
