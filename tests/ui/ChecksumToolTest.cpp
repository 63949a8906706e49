/*
 * Repeats the checksum tool's checks through ToolRunner, using Qt strings for paths and arguments
 * and QFile for the hand-over. It covers stamping every work file in the working folder, telling
 * right stamps from wrong ones, and one-line failures that leave a too-short work file unchanged.
 */
#include "Bytes.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "ToolRunner.h"
#include "WindowFixture.h"

#include <QFile>
#include <zlib.h>

namespace velmora::test {
namespace {

// Reads the first four bytes as a little-endian 32-bit value, which is how the tool stores its
// stamp. Needs at least four bytes.
std::uint32_t storedStamp(const Bytes& bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

class ChecksumToolTest : public ::testing::Test {
protected:
    TempDir dir;
    QString work = qPath(dir.path());
    // WriteOnly truncates any earlier Checksum.txt. A failed ASSERT here only returns from this
    // helper, so the test carries on and fails at a later check.
    void handOver(const QByteArray& line) {
        QFile file(work + "/Checksum.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }
};

TEST_F(ChecksumToolTest, StampsEveryWorkFileWithTheCrcOfAllButItsFirstFourBytes) {
    const auto original = fillerBytes(5000, 1);
    writeBytes(dir / "BL.bin", original);
    writeBytes(dir / "Data.bin", fillerBytes(34842, 2));
    handOver("/saves/BL01.bin\r\n");
    const auto result = runChecksumTool({"&", "Checksum.txt"}, work);
    ASSERT_EQ(result.exitCode, 0) << result.standardError.toStdString();

    const auto stamped = readBytes(dir / "BL.bin");
    EXPECT_TRUE(std::equal(original.begin() + 4, original.end(), stamped.begin() + 4));
    // The expected stamp is zlib's CRC-32 of all bytes after the first four.
    EXPECT_EQ(storedStamp(stamped), crc32(0, original.data() + 4, static_cast<uInt>(original.size() - 4)));
    EXPECT_EQ(runChecksumTool({"--verify", qPath(dir / "Data.bin")}).exitCode, 0);

    ASSERT_EQ(runChecksumTool({"&", "Checksum.txt"}, work).exitCode, 0);
    EXPECT_EQ(readBytes(dir / "BL.bin"), stamped) << "stamping is idempotent";
}

TEST_F(ChecksumToolTest, VerifyTellsARightStampFromAWrongOne) {
    auto bytes = fillerBytes(100, 3);
    writeBytes(dir / "ML.bin", bytes);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(dir / "ML.bin")}).exitCode, 1);
    handOver("x\r\n");
    ASSERT_EQ(runChecksumTool({"&", "Checksum.txt"}, work).exitCode, 0);
    EXPECT_EQ(runChecksumTool({"--verify", qPath(dir / "ML.bin")}).exitCode, 0);
}

TEST_F(ChecksumToolTest, FailuresExitNonZeroWithOneLine) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QStringList arguments;
    };
    // The cases share one folder and run in order; the third case leaves the three-byte BL.bin
    // that the final check reads.
    const Case cases[] = {
        {"missing Checksum.txt", [] {}, {"&", "Checksum.txt"}},
        {"no work file", [&] { handOver("/saves/BL01.bin\r\n"); }, {"&", "Checksum.txt"}},
        {"work file shorter than the stamp",
         [&] {
             handOver("/saves/BL01.bin\r\n");
             writeBytes(dir / "BL.bin", Bytes{1, 2, 3});
         },
         {"&", "Checksum.txt"}},
        {"unknown arguments", [] {}, {"--stamp"}},
    };
    for (const auto& c : cases) {
        c.arrange();
        const auto result = runChecksumTool(c.arguments, work);
        EXPECT_NE(result.exitCode, 0) << c.what;
        // trimmed() drops the trailing newline, so a single line leaves no '\n' behind. An empty
        // error output fails the next check.
        EXPECT_EQ(result.standardError.trimmed().count('\n'), 0) << c.what;
        EXPECT_FALSE(result.standardError.trimmed().isEmpty()) << c.what;
    }
    EXPECT_EQ(readBytes(dir / "BL.bin"), (Bytes{1, 2, 3})) << "a short file is left alone";
}

} // namespace
} // namespace velmora::test
