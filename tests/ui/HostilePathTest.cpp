/*
 * Saves the Become a Legend sample through the main window under awkward conditions. Each time it
 * checks that the file ends up with the edit, a right stamp and exactly one confirmation. The
 * conditions are names with spaces, quotes, a leading dash, non-ASCII letters or over 300
 * characters, a symbolic link, a file another handle holds open, and a nearly full small disk.
 */
#include "Bytes.h"
#include "ToolRunner.h"
#include "WindowFixture.h"

#include <QFile>
#include <QPushButton>

#ifndef _WIN32
#include <sys/mount.h>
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
        // Clearing first leaves only this save's messages for the checks that follow. The queued
        // answer is the path the fake file picker returns when cmd_OpenBall asks for a file.
        platform.messages.clear();
        platform.fileAnswers << qPath(path);
        window->control<QPushButton>("cmd_OpenBall")->click();
        window->setTxt(30, "44");
        window->control<QPushButton>("cmd_SaveBL")->click();
    }
};

TEST_F(HostilePathTest, AwkwardNamesSaveAndStampLikeAnyOther) {
    std::string deep = "long";
    // Adds 61-character segments until the text passes 300 characters: "long" is 4, then 65, 126,
    // 187, 248 and 309, so five segments in all.
    while (deep.size() < 300)
        deep += "/" + std::string(60, 'd');
    const char* const folders[] = {"with spaces in it", "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85",
                                   "-leading dash",     "quotes \" and '",
                                   "ampersand & more",  "trailing/"};
    std::vector<std::filesystem::path> paths;
    // The file name itself also carries a leading dash, spaces, an ampersand and quotes.
    for (const char* folder : folders)
        paths.push_back(dir / folder / "-BL 01 & \"x\".bin");
    paths.push_back(dir / deep / "BL01.bin");
    for (const auto& path : paths) {
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(files.bl, path, std::filesystem::copy_options::overwrite_existing);
        // Guards against a name that collapsed to almost nothing, such as the folder given with a
        // trailing slash.
        ASSERT_GE(qPath(path).size(), qPath(dir.path()).size() + 10);
        openAndSave(path);
        EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"}) << path;
        EXPECT_EQ(runChecksumTool({"--verify", qPath(path)}).exitCode, 0) << path;
        // Field 30 set to "44" must read back as 44 + 128 three bytes past 0x3082.
        EXPECT_EQ(readBytes(path)[0x3082 + 3], 44 + 128) << path;
        QFile handOver(window->saveLocations().workFolder + "/Checksum.txt");
        ASSERT_TRUE(handOver.open(QIODevice::ReadOnly));
        // The hand-over must hold the path in the local 8-bit file-name encoding, followed by CR
        // LF.
        EXPECT_EQ(handOver.readAll(), QFile::encodeName(qPath(path)) + "\r\n");
    }
    EXPECT_GT(qPath(paths.back()).size(), 300);
}

TEST_F(HostilePathTest, ASaveBehindASymbolicLinkIsWrittenThroughTheLink) {
    const auto link = dir / "linked-BL01.bin";
    // The link points at the sample save. The save must land in the target, and the link must not
    // be replaced by a regular file.
    std::filesystem::create_symlink(files.bl, link);
    openAndSave(link);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(readBytes(files.bl)[0x3082 + 3], 44 + 128);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

TEST_F(HostilePathTest, ASaveThatAnotherProgramHoldsOpenIsSaved) {
    QFile holder(qPath(files.bl));
    // A read handle stays open for the whole save.
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    openAndSave(files.bl);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    EXPECT_EQ(runChecksumTool({"--verify", qPath(files.bl)}).exitCode, 0);
}

TEST_F(HostilePathTest, ASaveOnAFullDiskIsOverwrittenInPlaceAndStamped) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a small mounted file system";
#else
    // Mounting needs root. Without root, or without tmpfs, the test skips rather than fails.
    if (!runningAsRoot())
        GTEST_SKIP() << "mounting a small file system needs root";
    const auto mountPoint = dir / "small-disk";
    std::filesystem::create_directories(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=3m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Unmounts on every exit from the test body, including a failed ASSERT, so the tmpfs never
    // outlives the test.
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{mountPoint};

    const auto save = mountPoint / "BL01.bin";
    std::filesystem::copy_file(files.bl, save);
    // Fill the rest of the disk: the in-place write still fits, a full copy beside the save does not.
    std::vector<std::uint8_t> filler(64 * 1024, 0x5A);
    // Writes up to 64 chunks of 64 KiB and stops at the first short write. By then the 3 MiB disk
    // is full.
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
    // The first 12 KiB after the stamp lie before the edited byte at 0x3085 and must match the
    // original.
    EXPECT_TRUE(std::equal(before.begin() + 4, before.begin() + 0x3000, after.begin() + 4));
    EXPECT_EQ(runChecksumTool({"--verify", qPath(save)}).exitCode, 0);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mountPoint))
        entries += entry.path().filename().string().starts_with(".BL01");
    EXPECT_EQ(entries, 0u) << "no temporary file is left behind";
#endif
}

} // namespace
} // namespace velmora::test
