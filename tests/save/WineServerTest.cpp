/*
 * Tests winePrefixOf, wineServerRuns and runningPrefixWarning against a real Wine server started
 * by WineServerProcess in a made-up prefix. SetUp skips when no server program exists, builds a
 * prefix with a save under its Documents, and uses a TemporaryFolderSetting to point the temporary
 * folder at dir/tmp, where the server keeps its folder and lock. The tests start and stop the
 * server and check the warning appears and goes; the other places a FIFO where the lock belongs.
 */
#include "save/WineServer.h"

#include "Bytes.h"
#include "TempDir.h"
#include "WineServerProcess.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::test {
namespace {

// A made-up prefix with a save in its Documents, and the temporary folder this process and Wine share.
class WineServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (WineServerProcess::program().isEmpty())
            GTEST_SKIP() << "no Wine server here: install wine64 (scripts/install-deps.sh does)";
        folder = dir / "Gry" / "pfx" / "drive_c" / "users" / "gracz" / "Documents" / "Zapisy";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(dir / "tmp");
        writeBytes(folder / "BL01.bin", Bytes(16, 0));
        prefix = QString::fromStdString((dir / "Gry" / "pfx").string());
        save = QString::fromStdString((folder / "BL01.bin").string());
        temporary = QString::fromStdString((dir / "tmp").string());
        // The setting is held for the whole test so every call here looks for servers in dir/tmp.
        setting = std::make_unique<TemporaryFolderSetting>(temporary);
    }
    void TearDown() override { setting.reset(); }

    TempDir dir;
    std::filesystem::path folder;
    QString prefix, save, temporary;
    std::unique_ptr<TemporaryFolderSetting> setting;
};

TEST_F(WineServerTest, ARunningServerOfTheSavesPrefixIsToldAndItsEndToo) {
    // The prefix is the folder holding drive_c above the save.
    EXPECT_EQ(winePrefixOf(save), prefix);
    EXPECT_EQ(runningPrefixWarning(save), "") << "no server yet";

    WineServerProcess server(prefix, temporary);
    ASSERT_TRUE(server.started());
    EXPECT_TRUE(wineServerRuns(prefix));
    const QString warning = runningPrefixWarning(save);
    EXPECT_TRUE(warning.contains(save)) << warning.toStdString();
    EXPECT_TRUE(warning.contains(prefix)) << warning.toStdString();
    // Only this prefix's server counts; a folder that is no prefix has none.
    EXPECT_FALSE(wineServerRuns(QString::fromStdString(dir.path().string()))) << "another prefix has none";

    server.stop();
    // Running means something holds the lock, not that the server's folder exists.
    EXPECT_FALSE(wineServerRuns(prefix)) << "its folder stays behind, but nothing holds the lock";
    EXPECT_EQ(runningPrefixWarning(save), "");
}

// What lies in the server's place is outside input: a FIFO for its lock is never opened for waiting, and a
// save in no prefix has no warning.
TEST_F(WineServerTest, AFifoInPlaceOfTheLockNeitherHangsNorCounts) {
    struct stat st {};
    ASSERT_EQ(::stat(prefix.toLocal8Bit().constData(), &st), 0);
    // The server folder is named from the prefix's device and inode in hex, so a FIFO placed here
    // is where the lock would be found.
    const std::filesystem::path server =
        dir / "tmp" / "wine-abcdef" /
        QStringLiteral("server-%1-%2").arg(st.st_dev, 0, 16).arg(st.st_ino, 0, 16).toStdString();
    std::filesystem::create_directories(server);
    ASSERT_EQ(::mkfifo((server / "lock").c_str(), 0600), 0);
    EXPECT_FALSE(wineServerRuns(prefix));

    writeBytes(dir / "BL02.bin", Bytes(16, 0));
    // A save with no drive_c above it has no prefix, so no warning can be given.
    EXPECT_EQ(winePrefixOf(QString::fromStdString((dir / "BL02.bin").string())), "");
}

} // namespace
} // namespace velmora::test
