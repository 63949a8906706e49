/*
 * Tests the record classes and replaceFileContents under a save folder whose name has non-ASCII
 * letters. On Windows, it also tests how they behave while another process holds a save with
 * chosen sharing flags. For each test, the fixture creates the folder and writes the sample saves
 * into it. OtherProgram keeps its CreateFileW handle open until it is destroyed.
 */
#include "Bytes.h"
#include "TempDir.h"
#include "legend/Baza_BL.h"
#include "masterleague/Baza_ML.h"
#include "option/Baza_Option.h"
#include "platform/RawFile.h"
#include "platform/ReplaceFile.h"
#include "relink/Baza_Relink.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace velmora::test {
namespace {

// A save folder named with letters of the 8-bit code page and letters outside it. On Windows every path
// goes to the system as UTF-16, so none of them may pass through the code page.
class FileAccessTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path folder = dir.path() / std::filesystem::path(u8"Partidas de José · Łódź Ωμέγα 試合");
    // Members initialise in declaration order. This initialiser uses folder, so it must stay
    // declared after folder, which must stay after dir.
    samples::SampleFolder files = [this] {
        std::filesystem::create_directories(folder);
        return samples::writeSampleSaves(folder);
    }();
};

TEST_F(FileAccessTest, RecordsAndTheCatalogueLoadAndSaveUnderANonAsciiPath) {
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(files.ml)) << ml.lastError().message();
    // A round trip: add 10000, save with Zapisz, then read into a fresh object so nothing cached
    // in ml can satisfy the check.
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
    auto bytes = readBytes(files.bl);
    // Flipping one byte makes the replacement differ from what is on disk.
    bytes[100] ^= 0xFF;
    replaceFileContents(files.bl, bytes);
    EXPECT_EQ(readBytes(files.bl), bytes);
    std::size_t entries = 0;
    // A temporary left beside the save by the replace would raise this count.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 4u) << "the four sample files and nothing else";
}

#ifdef _WIN32
// Another program (the game, a backup tool) holding the save open, with the sharing it chose.
class OtherProgram {
public:
    // The sharing value goes straight to CreateFileW as its share mode. On failure the handle is
    // INVALID_HANDLE_VALUE, which opened() tests.
    OtherProgram(const std::filesystem::path& path, DWORD sharing)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherProgram() {
        if (opened())
            CloseHandle(m_handle);
    }
    // Copying is deleted so the handle is closed exactly once.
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
        // Sharing 0 denies any other open of the file while locker lives.
        OtherProgram locker(files.ml, 0);
        ASSERT_TRUE(locker.opened());
        Baza_ML blocked;
        EXPECT_FALSE(blocked.Wczytaj(files.ml));
        EXPECT_EQ(blocked.lastError(), std::errc::permission_denied) << blocked.lastError().message();
        // Here Zapisz reports the refusal by throwing std::system_error, not by returning false.
        EXPECT_THROW(ml.Zapisz(files.ml), std::system_error);
        auto changed = before;
        changed[10] ^= 0xFF;
        try {
            replaceFileContents(files.ml, changed);
            ADD_FAILURE() << "replaced a file that another program holds";
        } catch (const ReplaceError& error) {
            EXPECT_FALSE(error.fileTouched());
        }
    }
    // locker's handle is closed at the end of the block above, so this read succeeds. It shows the
    // bytes and the absence of a ".velmora-new" sibling.
    EXPECT_EQ(readBytes(files.ml), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(files.ml).concat(L".velmora-new")));
}

TEST_F(FileAccessTest, WhileTheEditorReadsASaveOtherProgramsMayStillOpenItForWriting) {
    // The RawFile read handle stays open for the whole test. The write-access open below succeeds
    // only if RawFile allows writing.
    const RawFile reading(files.bl, RawFile::Mode::Read);
    OtherProgram game(files.bl, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_TRUE(game.opened()) << "the editor's read must not lock the game out of its own save";
}
#endif

} // namespace
} // namespace velmora::test
