#ifndef _WIN32
#include "ActingAsNobody.h"
#endif
#include "Bytes.h"
#include "ToolRunner.h"
#include "WindowFixture.h"
#include "core/file/ReplaceFile.h"
#include "save/backups/BackupStore.h"
#include "save/common/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#ifndef _WIN32
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora::test {
namespace {

// Open the Become a Legend save at `path`, change one ability and save it; the save must end stamped.
class HostilePathTest : public WindowFixture {
protected:
    void SetUp() override {
        storeSampleLocations();
        start();
    }
    void openAndSave(const std::filesystem::path& path) {
        platform.messages.clear();
        platform.fileAnswers << qPath(path);
        window->control<QPushButton>("cmd_OpenBall")->click();
        window->boxes().set(30, "44");
        window->control<QPushButton>("cmd_SaveBL")->click();
    }
};

TEST_F(HostilePathTest, AwkwardNamesSaveAndStampLikeAnyOther) {
    std::string deep = "long";
    while (deep.size() < 300)
        deep += "/" + std::string(60, 'd');
    const char* const folders[] = {"with spaces in it", "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85",
                                   "-leading dash",     "quotes \" and '",
                                   "ampersand & more",  "trailing/"};
    std::vector<std::filesystem::path> paths;
#ifdef _WIN32
    const char* const name = "-BL 01 & 'x'.bin"; // Windows takes no " in a name
#else
    const char* const name = "-BL 01 & \"x\".bin";
#endif
    for (const char* folder : folders) {
#ifdef _WIN32
        if (std::string_view(folder).find('"') != std::string_view::npos)
            continue;
#endif
        paths.push_back(dir.path() / std::filesystem::u8path(folder) / name);
    }
    paths.push_back(dir / deep / "BL01.bin");
    for (const auto& path : paths) {
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(files.bl, path, std::filesystem::copy_options::overwrite_existing);
        ASSERT_GE(qPath(path).size(), qPath(dir.path()).size() + 10);
        openAndSave(path);
        EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"}) << path;
        EXPECT_EQ(runChecksumTool({"--verify", qPath(path)}).exitCode, 0) << path;
        EXPECT_EQ(readBytes(path)[0x3082 + 3], 44 + 128) << path;
        QFile handOver(window->saves().locations().workFolder + "/Checksum.txt");
        ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
        // The system's own 8-bit path, with its own separators.
        EXPECT_EQ(handOver.readAll(), toLocal8BitPath(QDir::toNativeSeparators(qPath(path))) + "\r\n") << path;
    }
    EXPECT_GT(qPath(paths.back()).size(), 300);
}

TEST_F(HostilePathTest, ASaveBehindASymbolicLinkIsWrittenThroughTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    const auto link = dir / "linked-BL01.bin";
    std::filesystem::create_symlink(files.bl, link);
    openAndSave(link);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    QFile handOver(window->saves().locations().workFolder + "/Checksum.txt");
    ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
    EXPECT_EQ(handOver.readAll(), toLocal8BitPath(qPath(link)) + "\r\n") << "the save's path as the user named it";
    EXPECT_EQ(readBytes(files.bl)[0x3082 + 3], 44 + 128);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

TEST_F(HostilePathTest, ASaveThatAnotherProgramHoldsOpenIsSaved) {
    QFile holder(qPath(files.bl));
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    openAndSave(files.bl);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

TEST_F(HostilePathTest, ASaveOnAFullDiskIsOverwrittenInPlaceAndStamped) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a small mounted file system";
#else
    if (!runningAsRoot())
        GTEST_SKIP() << "mounting a small file system needs root";
    const auto mountPoint = dir / "small-disk";
    std::filesystem::create_directories(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=3m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{mountPoint};

    const auto save = mountPoint / "BL01.bin";
    std::filesystem::copy_file(files.bl, save);
    // Fill the rest of the disk: the in-place write still fits, a full copy beside the save does not.
    std::vector<std::uint8_t> filler(64 * 1024, 0x5A);
    for (int i = 0; i < 64; ++i) {
        QFile fill(qPath(mountPoint / ("fill" + std::to_string(i))));
        if (!fill.open(QIODevice::WriteOnly) || fill.write(reinterpret_cast<const char*>(filler.data()), 65536) < 65536)
            break;
    }
    const auto before = readBytes(save);
    openAndSave(save);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    const auto after = readBytes(save);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0x3082 + 3], 44 + 128);
    EXPECT_TRUE(std::equal(before.begin() + 4, before.begin() + 0x3000, after.begin() + 4));
    EXPECT_EQ(runChecksumTool({"--verify", qPath(save)}).exitCode, 0);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mountPoint))
        entries += entry.path().filename().string().starts_with(".BL01");
    EXPECT_EQ(entries, 0u) << "no temporary file is left behind";
#endif
}

#ifndef _WIN32
// The work file on a full disk (the device that is always full stands for one): the message gives the system's
// reason, and the save is untouched.
TEST_F(HostilePathTest, AFullDiskUnderTheWorkFileIsReportedWithTheSystemsReason) {
    const auto work = std::filesystem::path(window->saves().locations().workFolder.toStdString());
    std::filesystem::create_directories(work);
    std::filesystem::create_symlink("/dev/full", work / "BL.bin");
    const auto before = readBytes(files.bl);
    openAndSave(files.bl);
    EXPECT_EQ(platform.messageTexts(),
              QStringList{"Cannot save " + qPath(files.bl) + ": cannot write the work file " + qPath(work / "BL.bin") +
                          " (No space left on device).\nNothing was written."});
    EXPECT_EQ(readBytes(files.bl), before);
}

// Pipes where the Save writes its own files (the work file, the note naming the save folder beside the backups)
// end the Save with the system's reason at once; nothing waits for a reader that never comes.
TEST_F(HostilePathTest, PipesWhereTheSaveWritesItsOwnFilesEndTheSaveAtOnce) {
    const auto before = readBytes(files.bl);
    const QString backups = window->saves().locations().backupFolder;
    const auto origin =
        std::filesystem::path((BackupStore::folderFor(QDir(qPath(dir / "saves")).canonicalPath(), backups) + "/" +
                               BackupStore::originFileName)
                                  .toStdString());
    std::filesystem::create_directories(origin.parent_path());
    ASSERT_EQ(::mkfifo(origin.c_str(), 0644), 0);
    openAndSave(files.bl);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.startsWith("Cannot back up " + qPath(files.bl) + ": cannot write"))
        << platform.messages.first().text.toStdString();

    std::filesystem::remove(origin);
    const auto work = std::filesystem::path(window->saves().locations().workFolder.toStdString());
    std::filesystem::create_directories(work);
    ASSERT_EQ(::mkfifo((work / "BL.bin").c_str(), 0644), 0);
    openAndSave(files.bl);
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(
        platform.messages.first().text.startsWith("Cannot save " + qPath(files.bl) + ": cannot write the work file"))
        << platform.messages.first().text.toStdString();
    EXPECT_EQ(readBytes(files.bl), before);
}

// A temporary that a Save cut off by a kill left beside the save goes at the next load of that save.
TEST_F(HostilePathTest, ALoadRemovesTheTemporaryThatAKilledSaveLeftBesideTheSave) {
    const auto stale = files.bl.parent_path() / ".BL01.bin.999999-0123456789abcdef.velmora-new";
    writeBytes(stale, readBytes(files.bl));
    openAndSave(files.bl);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
}

class PermissionTest : public HostilePathTest {
protected:
    void SetUp() override {
        if (!runningAsRoot() || !ActingAsNobody::nobody())
            GTEST_SKIP() << "needs root and a user nobody to act as another user";
        HostilePathTest::SetUp();
        // nobody's own work and backup folders, as they would be in nobody's home.
        for (const char* folder : {"work", "backups"}) {
            std::filesystem::create_directories(dir / folder);
            giveToNobody(dir / folder, 0700);
        }
        auto locations = window->saves().locations();
        locations.toolPath = qPath(
            ActingAsNobody::reachableCopy(checksumToolPath().toStdString(), dir / "program" / "CRC" / "Checksum"));
        window->saves().setLocations(locations);
    }
    static void giveToNobody(const std::filesystem::path& path, mode_t mode) {
        ASSERT_EQ(::chown(path.c_str(), ActingAsNobody::nobody()->pw_uid, ActingAsNobody::nobody()->pw_gid), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    // A sanitized checksum tool cannot run in a process whose real and effective users differ: its leak
    // checker stops it. Those tests run in the plain build.
    static bool toolRunsAsNobody() {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#else
        return true;
#endif
    }
    static struct stat statusOf(const std::filesystem::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status;
    }
    std::size_t leftovers() const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "saves"))
            count += entry.path().filename().string().starts_with(".");
        return count;
    }
};

TEST_F(PermissionTest, AWritableSaveInAFolderThatIsNotIsSavedInPlace) {
    if (!toolRunsAsNobody())
        GTEST_SKIP() << "the sanitized checksum tool cannot run as another user";
    giveToNobody(files.bl, 0600); // the folder stays root's, read-only for nobody
    {
        ActingAsNobody nobody;
        openAndSave(files.bl);
    }
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(readBytes(files.bl)[0x3082 + 3], 44 + 128);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
    EXPECT_EQ(statusOf(files.bl).st_uid, ActingAsNobody::nobody()->pw_uid);
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(PermissionTest, AReadOnlySaveIsRefusedWithTheSystemsReasonAndLeftAsItWas) {
    if (!toolRunsAsNobody())
        GTEST_SKIP() << "the sanitized checksum tool cannot run as another user";
    giveToNobody(files.bl, 0444);
    giveToNobody(dir / "saves", 0755); // even where a new file could take its place
    const auto before = readBytes(files.bl);
    {
        ActingAsNobody nobody;
        openAndSave(files.bl);
    }
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages.first().text, "Cannot save " + qPath(files.bl) +
                                                  ": the file is not writable: Permission denied.\nThe file was not "
                                                  "changed.");
    EXPECT_EQ(readBytes(files.bl), before);
    EXPECT_EQ(leftovers(), 0u);
}

// Restoring a backup of another length into a folder that takes no new file writes it in place: the save
// ends exactly as long as the backup, with no tail of what it held before.
TEST_F(PermissionTest, AnInPlaceReplaceLeavesTheFileExactlyAsLongAsItsNewContent) {
    auto longer = readBytes(files.bl);
    longer.resize(longer.size() + 4096, 0xEE);
    writeBytes(files.bl, longer);
    giveToNobody(files.bl, 0600);
    for (const std::size_t size : {longer.size() - 4096, longer.size() + 100}) {
        const Bytes content(size, 0x42);
        const auto before = readBytes(files.bl);
        Replaced replaced{};
        {
            ActingAsNobody nobody;
            replaced = replaceFileContents(files.bl, content, before);
        }
        EXPECT_EQ(replaced.method, ReplaceMethod::Overwritten);
        EXPECT_EQ(readBytes(files.bl), content) << size;
    }
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(PermissionTest, ASaveOfAnotherUserKeepsItsOwnerGroupAndMode) {
    giveToNobody(files.bl, 0600);
    openAndSave(files.bl); // as root, the administrator
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    const auto status = statusOf(files.bl);
    EXPECT_EQ(status.st_uid, ActingAsNobody::nobody()->pw_uid);
    EXPECT_EQ(status.st_gid, ActingAsNobody::nobody()->pw_gid);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(readBytes(files.bl)[0x3082 + 3], 44 + 128);
}
#endif

} // namespace
} // namespace velmora::test
