/*
 * Runs the checksum tool as a child process and checks how it behaves. With the arguments "&" and
 * "Checksum.txt" it stamps each work file in its working folder, writing the little-endian CRC-32
 * of the rest of the file into the first four bytes. With "--verify" it exits 0 for a right stamp
 * and 1 for a wrong one. Every failure exits with some other code and prints a single line on
 * standard error. Each test writes its files into a fresh TempDir, hands the tool a one-line
 * Checksum.txt, then reads the files back or verifies them with a second run.
 */
#include "Bytes.h"
#include "ChildProcess.h"
#include "TempDir.h"
#include "core/record/LittleEndian.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

namespace velmora::test {
namespace {

// Passes the path in the platform's native string form, which is UTF-16 on Windows, so non-ASCII
// folder names reach the tool without passing through the code page.
Argument arg(const std::filesystem::path& path) {
    return path.native();
}

// Computes the stamp the tool should write: zlib's CRC-32 of everything after the first four
// bytes. The input must hold at least four bytes.
std::uint32_t crcPastTheStamp(const Bytes& bytes) {
    return static_cast<std::uint32_t>(crc32(0, bytes.data() + 4, static_cast<uInt>(bytes.size() - 4)));
}

class ChecksumToolTest : public ::testing::Test {
protected:
    TempDir dir;
    // Binary mode keeps the CR LF exactly as given, so the tool reads the same bytes on every
    // platform.
    void handOver(const std::string& line, const std::filesystem::path& folder) {
        std::ofstream(folder / "Checksum.txt", std::ios::binary) << line;
    }
    void handOver(const std::string& line) { handOver(line, dir.path()); }
};

TEST_F(ChecksumToolTest, StampsEveryWorkFileWithTheCrcOfAllButItsFirstFourBytes) {
    const auto original = fillerBytes(5000, 1);
    writeBytes(dir / "BL.bin", original);
    writeBytes(dir / "Data.bin", fillerBytes(34842, 2));
    handOver("/saves/BL01.bin\r\n");
    // Runs in dir so the tool finds Checksum.txt and the work files there. The save named in the
    // hand-over line need not exist.
    const auto result = runChecksumTool({arg("&"), arg("Checksum.txt")}, dir.path());
    ASSERT_EQ(result.exitCode, 0) << result.standardError;

    const auto stamped = readBytes(dir / "BL.bin");
    EXPECT_TRUE(std::equal(original.begin() + 4, original.end(), stamped.begin() + 4));
    EXPECT_EQ(decodeLE<std::uint32_t>(stamped.data()), crcPastTheStamp(original));
    // The test never stamped Data.bin itself, so a right stamp here shows that the tool stamped it
    // too.
    EXPECT_EQ(runChecksumTool({arg("--verify"), arg(dir / "Data.bin")}).exitCode, 0);

    // A second run must change nothing, because the CRC leaves out the very bytes the stamp
    // occupies.
    ASSERT_EQ(runChecksumTool({arg("&"), arg("Checksum.txt")}, dir.path()).exitCode, 0);
    EXPECT_EQ(readBytes(dir / "BL.bin"), stamped) << "stamping is idempotent";
}

TEST_F(ChecksumToolTest, VerifyTellsARightStampFromAWrongOne) {
    writeBytes(dir / "ML.bin", fillerBytes(100, 3));
    // Filler bytes carry no valid stamp, so verify answers 1 before the tool has stamped anything.
    EXPECT_EQ(runChecksumTool({arg("--verify"), arg(dir / "ML.bin")}).exitCode, 1);
    // The tool does not need a real save name to stamp; a bare "x" line is enough.
    handOver("x\r\n");
    ASSERT_EQ(runChecksumTool({arg("&"), arg("Checksum.txt")}, dir.path()).exitCode, 0);
    EXPECT_EQ(runChecksumTool({arg("--verify"), arg(dir / "ML.bin")}).exitCode, 0);
}

TEST_F(ChecksumToolTest, FailuresExitNonZeroWithOneLine) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<Argument> arguments;
    };
    // The cases run in order in the same folder, so later cases see files that earlier ones left,
    // such as Checksum.txt and the three-byte BL.bin.
    const Case cases[] = {
        {"missing Checksum.txt", [] {}, {arg("&"), arg("Checksum.txt")}},
        {"no work file", [&] { handOver("/saves/BL01.bin\r\n"); }, {arg("&"), arg("Checksum.txt")}},
        {"work file shorter than the stamp",
         [&] {
             handOver("/saves/BL01.bin\r\n");
             writeBytes(dir / "BL.bin", Bytes{1, 2, 3});
         },
         {arg("&"), arg("Checksum.txt")}},
        {"unknown arguments", [] {}, {arg("--stamp")}},
        {"verify of a missing file", [] {}, {arg("--verify"), arg(dir / "none.bin")}},
    };
    for (const auto& c : cases) {
        c.arrange();
        const auto result = runChecksumTool(c.arguments, dir.path());
        EXPECT_NE(result.exitCode, 0) << c.what;
        EXPECT_NE(result.exitCode, 1) << c.what << ": 1 means only a wrong stamp";
        // Drops trailing CR and LF characters. If standard error holds only newlines,
        // find_last_not_of returns npos, npos + 1 wraps to 0, and the empty line fails the next
        // check.
        const auto line = result.standardError.substr(0, result.standardError.find_last_not_of("\r\n") + 1);
        EXPECT_FALSE(line.empty()) << c.what;
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.what << ": " << result.standardError;
    }
    EXPECT_EQ(readBytes(dir / "BL.bin"), (Bytes{1, 2, 3})) << "a short file is left alone";
}

// Folder names with letters of the 8-bit code page and letters outside it: on Windows the tool takes its
// arguments and paths as UTF-16, so neither is lost to the code page.
TEST_F(ChecksumToolTest, WorksInFoldersNamedWithLettersOutsideAscii) {
    for (const auto* name : {u8"Partidas de José", u8"Zapisy Łódź Ωμέγα 試合"}) {
        const auto folder = dir.path() / std::filesystem::path(name);
        std::filesystem::create_directories(folder);
        writeBytes(folder / "BL.bin", fillerBytes(3000, 4));
        handOver("C:\\Saves\\BL01.bin\r\n", folder);
        // Exit 1 before stamping shows the tool opened the file by its non-ASCII path, rather than
        // failing with another code.
        ASSERT_EQ(runChecksumTool({arg("--verify"), arg(folder / "BL.bin")}).exitCode, 1);
        const auto stamped = runChecksumTool({arg("&"), arg("Checksum.txt")}, folder);
        ASSERT_EQ(stamped.exitCode, 0) << stamped.standardError;
        EXPECT_EQ(runChecksumTool({arg("--verify"), arg(folder / "BL.bin")}).exitCode, 0);
    }
}

// The hand-over names the save in the 8-bit code page; the tool repeats those bytes as they are.
TEST_F(ChecksumToolTest, RepeatsTheSaveNamedInTheCodePageByteForByte) {
    // No work file exists in dir, so the tool fails with exit 2 and must quote the hand-over line
    // unchanged, including the 0xE9 byte.
    handOver("C:\\Partidas de Jos\xE9\\BL01.bin\r\n");
    const auto result = runChecksumTool({arg("&"), arg("Checksum.txt")}, dir.path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.standardError.find("(for C:\\Partidas de Jos\xE9\\BL01.bin)"), std::string::npos)
        << result.standardError;
}

} // namespace
} // namespace velmora::test
