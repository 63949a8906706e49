#include "RunGuard.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <gtest/gtest.h>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora::test {
namespace {

// The status of a run the guard ended: neither a pass nor gtest's own failure status.
constexpr int stoppedEarly = 3;

std::atomic<int> testsToRun{0};
std::atomic<int> testsEnded{0};
std::atomic<bool> programEnded{false};
// The test running now, "Suite.Name", for the message; written only from the test thread.
char currentTest[512] = "(between tests)";

void report(const char* how) {
    std::fprintf(stderr, "\n[  GUARD   ] the test program %s in %s, after %d of its %d tests\n", how, currentTest,
                 testsEnded.load(), testsToRun.load());
    std::fflush(stderr);
}

void onExit() {
    if (programEnded)
        return;
    report("exited early");
    std::_Exit(stoppedEarly);
}

[[noreturn]] void onTerminate() {
    report("ended on an uncaught exception");
    std::_Exit(stoppedEarly);
}

#ifdef _WIN32
LONG WINAPI onCrash(EXCEPTION_POINTERS* info) {
    char how[96];
    std::snprintf(how, sizeof how, "crashed (exception 0x%08lx)",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode));
    report(how);
    TerminateProcess(GetCurrentProcess(), stoppedEarly);
    return EXCEPTION_EXECUTE_HANDLER;
}
#endif

class Guard final : public ::testing::EmptyTestEventListener {
    // Armed only when tests run: listing them (--gtest_list_tests) ends the program without a start or an end.
    void OnTestProgramStart(const ::testing::UnitTest& unit) override {
        testsToRun = unit.test_to_run_count();
        std::atexit(onExit);
    }
    void OnTestStart(const ::testing::TestInfo& test) override {
        std::snprintf(currentTest, sizeof currentTest, "%s.%s", test.test_suite_name(), test.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        ++testsEnded;
        std::snprintf(currentTest, sizeof currentTest, "(between tests)");
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        // Every test ran to its end; a count that differs would mean gtest itself lost one.
        if (testsEnded != testsToRun) {
            report("ended early");
            std::_Exit(stoppedEarly);
        }
        programEnded = true;
    }
};

} // namespace

void installRunGuard() {
#ifdef _WIN32
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(onCrash);
#endif
    std::set_terminate(onTerminate);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Guard);
}

int endTestProgram(int status) {
#ifdef _WIN32
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
#endif
    return status;
}

} // namespace velmora::test
