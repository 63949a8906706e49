/*
 * Checks that runToolProcess starts a program again when its first start fails and reports one
 * that cannot start at all. A helper thread makes the script executable 100 ms after the first
 * try; exit code 7 shows the script itself ran. Without execute permission the run ends NotStarted
 * with an error text.
 */
#include "save/ToolProcess.h"

#include "TempDir.h"

#include <QString>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace velmora::test {
namespace {

#ifndef _WIN32 // the moment's failure is made by taking the program's execute permission away
TEST(ToolProcessTest, AToolThatCannotStartForAMomentIsStartedAgainAndOneThatNeverCanIsReported) {
    TempDir dir;
    const auto tool = dir / "tool";
    std::ofstream(tool) << "#!/bin/sh\nexit 7\n";
    namespace fs = std::filesystem;
    // Read and write only: no execute bit, so the first start attempt fails.
    fs::permissions(tool, fs::perms::owner_read | fs::perms::owner_write);
    const QString program = QString::fromStdString(tool.string());
    const QString folder = QString::fromStdString(dir.path().string());

    // Startable again a moment after the first try.
    std::thread unblock([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::add);
    });
    const ToolRun late = runToolProcess(program, {}, folder, 10000);
    unblock.join();
    EXPECT_EQ(late.outcome, ToolRun::Outcome::Finished) << late.errorText.toStdString();
    EXPECT_EQ(late.exitCode, 7);

    // Execute taken away for good, so every start within the 10000 limit fails.
    fs::permissions(tool, fs::perms::owner_exec, fs::perm_options::remove);
    const ToolRun never = runToolProcess(program, {}, folder, 10000);
    EXPECT_EQ(never.outcome, ToolRun::Outcome::NotStarted);
    EXPECT_FALSE(never.errorText.isEmpty());
}
#endif

} // namespace
} // namespace velmora::test
