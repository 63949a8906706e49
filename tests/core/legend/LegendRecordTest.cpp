/*
 * Checks how Baza_BL loads and saves a legend record at fixed offsets in a BL01.bin file. Each
 * case builds a file from fillerBytes, places known bytes with put, and then loads it, saves it,
 * or both. Loads read values from where they sit in the file. Saves write only the record's own
 * bytes and never change the file's size. A save before any successful load is refused. A failed
 * load keeps the values already held.
 */
#include "Bytes.h"
#include "TempDir.h"
#include "core/legend/Baza_BL.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmora::test {
namespace {

using namespace std::string_literals;

class LegendRecordTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "BL01.bin";
};

TEST_F(LegendRecordTest, LoadsIdentityNameAndAbilitiesInFileOrder) {
    auto bytes = fillerBytes(1847216, 1);
    // Bytes 0x3082 to 0x309B get the values 100 to 125, so each ability's value shows its offset:
    // Tech is 121 at 0x3082 + 21 = 0x3097, and TW, Agr, Tena and Keeper follow at 0x3098 to
    // 0x309B.
    for (std::uint8_t i = 0; i < 26; ++i)
        bytes[0x3082 + i] = static_cast<std::uint8_t>(100 + i);
    put(bytes, 0x1B870E, {'A', 'd', 'o', 0});
    // In the identity run, byte 0 is ID (255), bytes 1 and 2 are Face as a signed little-endian
    // pair (0xFFFF gives -1), and bytes 3 and 4 are Hair (0x34, 0x12 gives 0x1234).
    put(bytes, 0x1B8757, {0xFF, 0xFF, 0xFF, 0x34, 0x12});
    put(bytes, 0x1C2FAB, {1, 2, 3, 4, 5}); // the second identity run differs and is not read
    writeBytes(file, bytes);

    Baza_BL legend;
    ASSERT_TRUE(legend.Wczytaj(file));
    EXPECT_EQ(legend.ID(), 255);
    EXPECT_EQ(legend.Face(), -1);
    EXPECT_EQ(legend.Hair(), 0x1234);
    const auto name = legend.Name();
    // The name is held as all 46 bytes, including the zero after "Ado" and whatever follows it.
    ASSERT_EQ(name.size(), 46u);
    EXPECT_EQ(name.substr(0, 4), "Ado\0"s);
    EXPECT_EQ(legend.Atack(), 100);
    EXPECT_EQ(legend.Tech(), 121);
    EXPECT_EQ(legend.TW(), 122) << "TW and Agr follow Tech in the file";
    EXPECT_EQ(legend.Agr(), 123);
    EXPECT_EQ(legend.Tena(), 124);
    EXPECT_EQ(legend.Keeper(), 125);
}

TEST_F(LegendRecordTest, SaveWritesBothIdentityRunsAndTheNameWhereItWasRead) {
    auto bytes = fillerBytes(1847216, 2);
    put(bytes, 0x1C2FAB, {1, 2, 3, 4, 5});
    writeBytes(file, bytes);
    Baza_BL legend;
    ASSERT_TRUE(legend.Wczytaj(file));
    legend.setFace(-1);
    legend.setKeeper(99);
    ASSERT_TRUE(legend.Zapisz(file));

    const auto saved = readBytes(file);
    ASSERT_EQ(saved.size(), bytes.size());
    // After a save both five-byte runs hold the loaded values. ID stays the file's own byte, and
    // Face -1 becomes FF FF, even though the second run held 1, 2, 3, 4, 5 before.
    const Bytes firstRun(saved.begin() + 0x1B8757, saved.begin() + 0x1B875C);
    const Bytes secondRun(saved.begin() + 0x1C2FAB, saved.begin() + 0x1C2FB0);
    EXPECT_EQ(firstRun, secondRun);
    EXPECT_EQ(firstRun[0], bytes[0x1B8757]);
    EXPECT_EQ(firstRun[1], 0xFF);
    EXPECT_EQ(firstRun[2], 0xFF);
    EXPECT_EQ(saved[0x309B], 99);
    EXPECT_TRUE(std::equal(bytes.begin() + 0x1B870E, bytes.begin() + 0x1B873C, saved.begin() + 0x1B870E));
    EXPECT_TRUE(std::equal(bytes.begin() + 0x0100, bytes.begin() + 0x0150, saved.begin() + 0x0100))
        << "nothing is written around 0x0113";
}

TEST_F(LegendRecordTest, NameIsCutOrPaddedWithBlanksToFortySixBytes) {
    Baza_BL legend;
    legend.setName("Eli");
    EXPECT_EQ(legend.Name(), "Eli" + std::string(43, ' '));
    legend.setName(std::string(50, 'x') + "yz");
    EXPECT_EQ(legend.Name(), std::string(46, 'x'));
}

// A 0x4000-byte file reaches the abilities at 0x3082 but not the name or identity near 0x1B8000,
// so those load as zeros. The save throws rather than extending the file, and the file is left
// unchanged.
TEST_F(LegendRecordTest, ShortFileLoadsZerosBeyondItsEndAndIsNeverGrown) {
    auto bytes = fillerBytes(0x4000, 3);
    writeBytes(file, bytes);
    Baza_BL legend;
    ASSERT_TRUE(legend.Wczytaj(file));
    EXPECT_EQ(legend.Name(), std::string(46, '\0'));
    EXPECT_EQ(legend.Face(), 0);
    EXPECT_EQ(legend.Atack(), bytes[0x3082]);
    EXPECT_THROW(legend.Zapisz(file), std::system_error);
    EXPECT_EQ(readBytes(file), bytes);
}

TEST_F(LegendRecordTest, FolderAndMissingPathLeaveValuesAndNothingIsSavedBeforeALoad) {
    Baza_BL legend;
    EXPECT_FALSE(legend.Zapisz(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Set before the failed loads, so the test can check that they leave it alone.
    legend.setID(9);
    EXPECT_TRUE(legend.File_Exists(dir.path()));
    EXPECT_FALSE(legend.Wczytaj(dir.path()));
    EXPECT_FALSE(legend.Wczytaj(file));
    EXPECT_EQ(legend.ID(), 9);
    EXPECT_FALSE(legend.Loaded());
}

} // namespace
} // namespace velmora::test
