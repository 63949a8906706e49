/*
 * Checks how Baza_Option maps fields of different widths and signedness to fixed offsets in
 * OPTION.bin. The Player value exists in eleven copies: only the first is read, and all of them
 * are written. A short file loads zeros for missing bytes but is never grown by a save. A save
 * before any load returns false and creates nothing. Disk failures throw std::system_error. Failed
 * loads, whether from a missing file, a folder or an empty path, keep the values already held.
 */
#include "Bytes.h"
#include "TempDir.h"
#include "core/option/Baza_Option.h"

#include <array>
#include <gtest/gtest.h>
#include <system_error>

namespace velmora::test {
namespace {

// These are the eleven places of the Player value, in file order. The first one, 0x8738, is the
// one read.
constexpr std::array<std::size_t, 11> playerPlaces{0x8738, 0x873C, 0x8740, 0x8744, 0x8748, 0x87F8,
                                                   0x87FC, 0x8800, 0x8804, 0x8808, 0x8814};

class OptionRecordTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "OPTION.bin";
};

TEST_F(OptionRecordTest, LoadsEveryFieldFromItsPlace) {
    auto bytes = fillerBytes(34842, 7);
    put(bytes, 0x01AC, {4});
    put(bytes, 0x01B2, {3});
    put(bytes, 0x8738, {0x78, 0x56, 0x34, 0x12});
    put(bytes, 0x87C7, {77});
    // 0x0001E240 is 123456.
    put(bytes, 0x87D0, {0x40, 0xE2, 0x01, 0x00});
    // Read as little-endian, these bytes give 0x1FFFFE.
    put(bytes, 0x87D4, {0xFE, 0xFF, 0x1F, 0x00});
    put(bytes, 0x87E0, {0x1F});
    // These six bytes cover two fields. Stadium2 reads FF 03 at 0x87E8 as 0x03FF, which is 1023.
    // Stadium1 reads -1 from the all-ones bytes before it.
    put(bytes, 0x87E4, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03});
    put(bytes, 0x87EC, {0x3F});
    put(bytes, 0x87F0, {0x21});
    put(bytes, 0x87F4, {0x7F});
    // Player2 reads the byte 0xFF as 255, so it is unsigned. Sound reads FF FF as -1 below, so it
    // is signed.
    put(bytes, 0x8813, {0xFF});
    put(bytes, 0x8818, {0xFF, 0xFF});
    writeBytes(file, bytes);

    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(file));
    EXPECT_EQ(option.Time(), 4);
    EXPECT_EQ(option.Level(), 3);
    EXPECT_EQ(option.Player(), 0x12345678);
    EXPECT_EQ(option.Speed(), 77);
    EXPECT_EQ(option.GP(), 123456);
    EXPECT_EQ(option.Hair(), 0x1FFFFE);
    EXPECT_EQ(option.Ball(), 0x1F);
    EXPECT_EQ(option.Stadium1(), -1);
    EXPECT_EQ(option.Stadium2(), 1023);
    EXPECT_EQ(option.Kits(), 0x3F);
    EXPECT_EQ(option.Walpaper(), 0x21);
    EXPECT_EQ(option.Teams(), 0x7F);
    EXPECT_EQ(option.Player2(), 0xFF);
    EXPECT_EQ(option.Sound(), -1);
}

TEST_F(OptionRecordTest, ReadsTheFirstPlayerCopyAndWritesAllEleven) {
    auto bytes = fillerBytes(34842, 8);
    for (std::size_t i = 0; i < playerPlaces.size(); ++i)
        put(bytes, playerPlaces[i], {static_cast<std::uint8_t>(i + 1), 0, 0, 0});
    writeBytes(file, bytes);

    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(file));
    EXPECT_EQ(option.Player(), 1);
    // After the save, -1 must appear as FF FF FF FF at every one of the eleven places.
    option.setPlayer(-1);
    option.setStadium2(-1);
    ASSERT_TRUE(option.Zapisz(file));

    const auto saved = readBytes(file);
    for (const auto place : playerPlaces)
        EXPECT_EQ(Bytes(saved.begin() + place, saved.begin() + place + 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF})) << place;
    // Stadium2 set to -1 writes FF FF over exactly its two bytes, 0x87E8 and 0x87E9.
    EXPECT_EQ(saved[0x87E8], 0xFF);
    EXPECT_EQ(saved[0x87E9], 0xFF);
    EXPECT_EQ(saved[0x87EA], bytes[0x87EA]) << "the gap after the stadium group belongs to no field";
}

TEST_F(OptionRecordTest, ShortFileReadsMissingBytesAsZeroAndIsNeverGrown) {
    // The file ends after the second byte of Hair (0x87D4).
    auto bytes = fillerBytes(0x87D6, 9);
    put(bytes, 0x87D4, {0x34, 0x12});
    writeBytes(file, bytes);

    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(file));
    // Only the two low bytes of Hair exist in the file. The missing upper bytes read as zero,
    // giving 0x1234.
    EXPECT_EQ(option.Hair(), 0x1234);
    EXPECT_EQ(option.Sound(), 0);
    EXPECT_EQ(option.Ball(), 0);
    EXPECT_EQ(option.Level(), bytes[0x01B2]);

    // The save is refused because the file is too short for the layout, and refused again once the
    // file is gone. Neither attempt writes or creates anything.
    EXPECT_THROW(option.Zapisz(file), std::system_error);
    EXPECT_EQ(readBytes(file), bytes);
    std::filesystem::remove(file);
    EXPECT_THROW(option.Zapisz(file), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a missing file is not created";
}

TEST_F(OptionRecordTest, SaveBeforeAnyLoadIsRefusedAndCreatesNothing) {
    Baza_Option option;
    option.setGP(5);
    // Without a load there is no file content to keep around the fields, so the save returns false
    // instead of throwing.
    EXPECT_FALSE(option.Zapisz(file));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(OptionRecordTest, MissingPathAndFolderLeaveTheRecordAsItWas) {
    auto bytes = fillerBytes(34842, 10);
    put(bytes, 0x87D0, {9, 0, 0, 0});
    writeBytes(file, bytes);
    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(file));

    const auto folder = dir / "folder.bin";
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(option.File_Exists(folder));
    EXPECT_FALSE(option.Wczytaj(folder));
    EXPECT_FALSE(option.File_Exists(dir / "missing.bin"));
    // Neither the folder, the missing file nor the empty path below replaces the values, so GP
    // stays 9 and Loaded stays true.
    EXPECT_FALSE(option.Wczytaj(dir / "missing.bin"));
    EXPECT_FALSE(option.Wczytaj(""));
    EXPECT_EQ(option.GP(), 9);
    EXPECT_TRUE(option.Loaded());
}

TEST_F(OptionRecordTest, DiskFailureOnSaveThrowsInsteadOfReturningFalse) {
    writeBytes(file, fillerBytes(34842, 11));
    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(file));
    // A folder, or a file in a folder that does not exist, is a disk failure and throws. Returning
    // false is kept for a save made before any load.
    EXPECT_THROW(option.Zapisz(dir.path()), std::system_error);
    EXPECT_THROW(option.Zapisz(dir / "no-such-folder" / "OPTION.bin"), std::system_error);
}

} // namespace
} // namespace velmora::test
