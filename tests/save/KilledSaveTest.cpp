#include "Bytes.h"
#include "ProcessEnd.h"
#include "QtPrinters.h"
#include "StandInTool.h"
#include "TempDir.h"
#include "ToolRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>

namespace velmora::test {
namespace {

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The editor is killed (SIGKILL or TerminateProcess, no chance to clean up) at chosen and at random moments of a "Save
// Ball": afterwards the save must be either the file as it was or the new, stamped one, never anything between.
class KilledSaveTest : public ::testing::Test {
protected:
    TempDir dir;
    samples::SampleFolder files = samples::writeSampleSaves(dir / "saves");
    Bytes original = readBytes(files.bl);

    QProcess* startSave(const QString& tool) {
        auto* editor = new QProcess;
        editor->setProgram(QCoreApplication::applicationDirPath() + "/velmora_save_child");
        editor->setArguments(
            {qPath(dir / "saves"), qPath(files.bl), qPath(dir / "work"), qPath(dir / "backups"), tool});
        startProgram(*editor);
        EXPECT_TRUE(editor->waitForStarted());
        return editor;
    }
    // "old" or "new"; anything else fails the test.
    std::string whatTheSaveHolds(const std::string& when) {
        const auto now = readBytes(files.bl);
        if (now == original)
            return "old";
        EXPECT_EQ(now.size(), original.size()) << when;
        EXPECT_EQ(now[0x3082], 77) << when;
        EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0) << when << ": a save that is neither";
        EXPECT_TRUE(std::equal(original.begin() + 4, original.begin() + 0x3082, now.begin() + 4)) << when;
        return "new";
    }
    void restore() { writeBytes(files.bl, original); }
    // On Windows a program ended from outside exits with the code it is given: the stand-in gives 137.
    static bool endedByAKill(const QProcess& editor) {
#ifdef _WIN32
        return editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 137;
#else
        return editor.exitStatus() == QProcess::CrashExit;
#endif
    }
};

TEST_F(KilledSaveTest, AKillAfterAStampingRunLeavesTheOldOrTheNewSave) {
    const std::pair<int, const char*> kills[] = {{1, "old"}, {2, "new"}, {6, "new"}};
    for (const auto& [run, expected] : kills) {
        const QString tool =
            standInTool(dir.path(), "kill-after-run-" + std::to_string(run),
                        "count runs\n" + runTheRealTool() + "on " + QByteArray::number(run) + ": kill-parent\n");
        std::filesystem::remove(dir / "work" / "runs");

        std::unique_ptr<QProcess> editor(startSave(tool));
        ASSERT_TRUE(editor->waitForFinished(30000));
        EXPECT_TRUE(endedByAKill(*editor)) << "killed after run " << run;
        EXPECT_EQ(whatTheSaveHolds("after run " + std::to_string(run)), expected) << "killed after run " << run;
        restore();
    }
}

TEST_F(KilledSaveTest, AKillAtARandomMomentLeavesTheOldOrTheNewSave) {
    // How long a whole Save takes here, start-up included, bounds the moments tried.
    std::unique_ptr<QProcess> timed(startSave(checksumToolPath()));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(timed->waitForFinished(30000));
    ASSERT_EQ(timed->exitCode(), 0) << timed->readAllStandardOutput().toStdString();
    const auto whole = static_cast<int>(clock.elapsed());
    EXPECT_EQ(whatTheSaveHolds("after a whole Save"), "new");
    restore();

    std::mt19937 random(20261213);
    std::map<std::string, int> seen;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::unique_ptr<QProcess> editor(startSave(checksumToolPath()));
        const int after = std::uniform_int_distribution<int>(0, whole)(random);
        if (!editor->waitForFinished(after)) {
            editor->kill();
            editor->waitForFinished(10000);
        }
        ++seen[whatTheSaveHolds("killed after " + std::to_string(after) + " ms")];
        restore();
    }
    std::cout << "[          ] random kills: " << seen["old"] << " left the old save, " << seen["new"]
              << " the new one\n";
}

} // namespace
} // namespace velmora::test
