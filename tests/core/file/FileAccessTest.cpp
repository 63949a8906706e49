#include "Bytes.h"
#include "TempDir.h"
#include "core/file/RawFile.h"
#include "core/file/ReplaceFile.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "core/relink/Baza_Relink.h"

#include <algorithm>
#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace velmora::test {
namespace {

// A save folder named with letters of the 8-bit code page and letters outside it. On Windows every path
// goes to the system as UTF-16, so none of them may pass through the code page.
class FileAccessTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path folder = dir.path() / std::filesystem::path(u8"Partidas de José · Łódź Ωμέγα 試合");
    samples::SampleFolder files = [this] {
        std::filesystem::create_directories(folder);
        return samples::writeSampleSaves(folder);
    }();
};

TEST_F(FileAccessTest, RecordsAndTheCatalogueLoadAndSaveUnderANonAsciiPath) {
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(files.ml)) << ml.lastError().message();
    ml.setMoney(ml.Money() + 10000);
    ASSERT_TRUE(ml.Zapisz(files.ml));
    Baza_ML again;
    ASSERT_TRUE(again.Wczytaj(files.ml));
    EXPECT_EQ(again.Money(), ml.Money());

    Baza_Option option;
    EXPECT_TRUE(option.Wczytaj(files.option)) << option.lastError().message();
    Baza_BL legend;
    EXPECT_TRUE(legend.Wczytaj(files.bl)) << legend.lastError().message();
    Baza_Relink catalogue;
    ASSERT_TRUE(catalogue.Wczytaj(files.edit)) << catalogue.lastError().message();
    EXPECT_EQ(catalogue.Count(), Baza_Relink::recordCount);
}

TEST_F(FileAccessTest, AReplaceUnderANonAsciiPathLeavesNoTemporaryFileBehind) {
    const auto before = readBytes(files.bl);
    auto bytes = before;
    bytes[100] ^= 0xFF;
    replaceFileContents(files.bl, bytes, before);
    EXPECT_EQ(readBytes(files.bl), bytes);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 4u) << "the four sample files and nothing else";
}

// The temporary files a replace leaves when it is cut off, by the names the program gives them.
std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("velmora-new") != std::string::npos)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Left by a run that was killed between writing its temporary and renaming it: the next load removes what is
// this save's and no running program holds, and nothing else.
TEST_F(FileAccessTest, StaleTemporariesOfASaveAreRemovedAndOnlyThose) {
#ifdef _WIN32
    const std::string hidden;
#else
    const std::string hidden = ".";
#endif
    const std::vector<std::string> stale{hidden + "BL01.bin.velmora-new",
                                         hidden + "BL01.bin.4242-00ff00ff00ff00ff.velmora-new"};
    const std::vector<std::string> kept{hidden + "ML01.bin.4242-00ff00ff00ff00ff.velmora-new",
                                        hidden + "BL01.bin.velmora-new.txt"};
    for (const auto& name : stale)
        writeBytes(folder / name, Bytes(10, 1));
    for (const auto& name : kept)
        writeBytes(folder / name, Bytes(10, 2));
#ifndef _WIN32
    // One that a running copy of the program still writes.
    const std::string inUse = hidden + "BL01.bin.4343-0123456789abcdef.velmora-new";
    writeBytes(folder / inUse, Bytes(10, 3));
    const int held = ::open((folder / inUse).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
#endif
    removeStaleTemporaries(files.bl);
    auto expected = kept;
#ifndef _WIN32
    expected.push_back(inUse);
    ::close(held);
#endif
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temporariesIn(folder), expected);
}

// Two copies of the program saving one file never share a temporary, and a replace removes its own.
TEST_F(FileAccessTest, AReplaceLeavesNoTemporaryAndKeepsAnotherRunsOne) {
    const auto other = folder / ".BL01.bin.1-0000000000000001.velmora-new";
    writeBytes(other, Bytes(10, 1));
    const auto before = readBytes(files.bl);
    auto bytes = before;
    bytes[7] ^= 0xFF;
    replaceFileContents(files.bl, bytes, before);
    EXPECT_EQ(readBytes(files.bl), bytes);
    EXPECT_EQ(temporariesIn(folder), std::vector<std::string>{other.filename().string()});
    EXPECT_EQ(readBytes(other), Bytes(10, 1));
}

// Another program wrote the save after it was read: the replace puts nothing in place, however the other program
// wrote (in place, or a whole new file renamed over it), and leaves its version as it found it, with no temporary.
TEST_F(FileAccessTest, AReplaceOfAFileThatNoLongerHoldsWhatWasReadKeepsTheOtherProgramsVersion) {
    const auto read = readBytes(files.bl);
    auto mine = read;
    mine[0x3082] = 77;
    for (const bool renamed : {false, true}) {
        auto theirs = read;
        theirs[0x3083] = static_cast<std::uint8_t>(renamed ? 11 : 12);
        if (renamed) {
            writeBytes(folder / "theirs.tmp", theirs);
            std::filesystem::rename(folder / "theirs.tmp", files.bl);
        } else {
            writeBytes(files.bl, theirs);
        }
        try {
            replaceFileContents(files.bl, mine, read);
            ADD_FAILURE() << "replaced another program's version";
        } catch (const ReplaceError& error) {
            EXPECT_EQ(error.code(), ReplaceRefusal::ChangedMeanwhile) << error.what();
            EXPECT_FALSE(error.fileTouched());
        }
        EXPECT_EQ(readBytes(files.bl), theirs) << (renamed ? "renamed" : "in place");
        EXPECT_TRUE(temporariesIn(folder).empty());
    }
    const auto now = readBytes(files.bl);
    const Replaced replaced = replaceFileContents(files.bl, mine, now);
    EXPECT_EQ(readBytes(files.bl), mine);
#ifdef __linux__
    EXPECT_EQ(replaced.check, ReplaceCheck::Exchanged) << "the exchange checks at the replace itself";
#else
    EXPECT_EQ(replaced.method, ReplaceMethod::Renamed);
#endif
}

#ifdef _WIN32
// Another program (the game, a backup tool) holding the save open, with the sharing it chose.
class OtherProgram {
public:
    OtherProgram(const std::filesystem::path& path, DWORD sharing)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherProgram() {
        if (opened())
            CloseHandle(m_handle);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    [[nodiscard]] bool opened() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

TEST_F(FileAccessTest, ASaveThatAnotherProgramSharesForReadingAndWritingLoadsAndSaves) {
    OtherProgram game(files.ml, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(game.opened());
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(files.ml)) << ml.lastError().message();
    ml.setMoney(4321);
    EXPECT_TRUE(ml.Zapisz(files.ml));
}

TEST_F(FileAccessTest, ASaveThatAnotherProgramHoldsAloneIsRefusedWithTheReasonAndLeftAsItWas) {
    const auto before = readBytes(files.ml);
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(files.ml));
    {
        OtherProgram locker(files.ml, 0);
        ASSERT_TRUE(locker.opened());
        Baza_ML blocked;
        EXPECT_FALSE(blocked.Wczytaj(files.ml));
        EXPECT_EQ(blocked.lastError(), std::errc::permission_denied) << blocked.lastError().message();
        EXPECT_THROW(ml.Zapisz(files.ml), std::system_error);
        auto changed = before;
        changed[10] ^= 0xFF;
        try {
            replaceFileContents(files.ml, changed, before);
            ADD_FAILURE() << "replaced a file that another program holds";
        } catch (const ReplaceError& error) {
            EXPECT_FALSE(error.fileTouched());
        }
    }
    EXPECT_EQ(readBytes(files.ml), before);
    EXPECT_TRUE(temporariesIn(folder).empty());
}

TEST_F(FileAccessTest, WhileTheEditorReadsASaveOtherProgramsMayStillOpenItForWriting) {
    const RawFile reading(files.bl, RawFile::Mode::Read);
    OtherProgram game(files.bl, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_TRUE(game.opened()) << "the editor's read must not lock the game out of its own save";
}
#endif

} // namespace
} // namespace velmora::test
