/*
 * Checks how Baza_ML reads and writes money and eight one-place settings in an ML01.bin file.
 * Money is a signed eight-byte little-endian count of ten-thousandths, stored in the file's last
 * eight bytes. Saves change only these sixteen bytes and never grow the file. A save before any
 * load returns false. A failed disk write throws std::system_error.
 */
#include "Bytes.h"
#include "TempDir.h"
#include "core/masterleague/Baza_ML.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <system_error>
#ifndef _WIN32
#include "ActingAsNobody.h"
#endif

namespace velmora::test {
namespace {

class MLRecordTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "ML01.bin";
};

TEST_F(MLRecordTest, LoadsMoneyAsTenThousandthsAndTheEightSettings) {
    // 1988508 is 0x1E5794 + 8, so the money field ends exactly at the end of the file.
    auto bytes = fillerBytes(1988508, 1);
    // Read as little-endian, these bytes are 0xBC614E.
    put(bytes, 0x1E5794, {0x4E, 0x61, 0xBC, 0x00, 0, 0, 0, 0}); // 12,345,678
    put(bytes, 0x1840, {3});
    put(bytes, 0x1844, {7}); // outside the level table: held as it is
    put(bytes, 0x1858, {1});
    put(bytes, 0x1898, {9});
    put(bytes, 0x189C, {2});
    put(bytes, 0x18A0, {0});
    put(bytes, 0x18A4, {1, 0});
    writeBytes(file, bytes);

    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(file));
    EXPECT_EQ(ml.Money(), 12345678); // 1234.5678
    EXPECT_EQ(ml.Time(), 3);
    EXPECT_EQ(ml.Level(), 7);
    EXPECT_EQ(ml.Preve(), 1);
    EXPECT_EQ(ml.Unit(), 9);
    EXPECT_EQ(ml.PlayerD(), 2);
    EXPECT_EQ(ml.Tran(), 0);
    EXPECT_EQ(ml.CPlayer(), 1);
    EXPECT_EQ(ml.Nego(), 0);
}

TEST_F(MLRecordTest, WritesMoneyAsEightLittleEndianBytesAndOnlyTheSixteenBytes) {
    const auto bytes = fillerBytes(1988508, 2);
    writeBytes(file, bytes);
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(file));
    // 99999990000 is 0x174876C0F0, which gives the little-endian bytes F0 C0 76 48 17 00 00 00
    // that the test checks below.
    ml.setMoney(99999990000); // 9999999
    ml.setNego(0xAB);
    ASSERT_TRUE(ml.Zapisz(file));

    const auto saved = readBytes(file);
    ASSERT_EQ(saved.size(), bytes.size());
    EXPECT_EQ(Bytes(saved.begin() + 0x1E5794, saved.end()), (Bytes{0xF0, 0xC0, 0x76, 0x48, 0x17, 0, 0, 0}));
    EXPECT_EQ(saved[0x18A5], 0xAB);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        differing += saved[i] != bytes[i];
    // The limit is eight money bytes plus the settings. Filler bytes that already equal a written
    // value count as unchanged, so this is an upper bound, not an exact count.
    EXPECT_LE(differing, 16u);
}

TEST_F(MLRecordTest, NegativeMoneySurvivesARoundTrip) {
    auto bytes = fillerBytes(1988508, 3);
    // In little-endian order the last byte is the top byte, so FE there makes the 64-bit value
    // negative. Saving the values unchanged must then reproduce the file byte for byte.
    put(bytes, 0x1E5794, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE});
    writeBytes(file, bytes);
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(file));
    EXPECT_LT(ml.Money(), 0);
    ASSERT_TRUE(ml.Zapisz(file));
    EXPECT_EQ(readBytes(file), bytes);
}

TEST_F(MLRecordTest, ShortFileLoadsMoneyAsZeroAndIsNeverGrown) {
    // 0x2000 bytes cover the settings near 0x1898 but not the money at 0x1E5794, which therefore
    // loads as zero.
    auto bytes = fillerBytes(0x2000, 4);
    put(bytes, 0x1898, {2});
    writeBytes(file, bytes);
    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(file));
    EXPECT_EQ(ml.Money(), 0);
    EXPECT_EQ(ml.Unit(), 2);
    EXPECT_THROW(ml.Zapisz(file), std::system_error);
    EXPECT_EQ(readBytes(file), bytes);
}

TEST_F(MLRecordTest, RefusesToSaveBeforeLoadAndThrowsOnDiskFailure) {
    Baza_ML ml;
    EXPECT_FALSE(ml.Zapisz(file));
    EXPECT_FALSE(std::filesystem::exists(file));

    writeBytes(file, fillerBytes(1988508, 5));
    ASSERT_TRUE(ml.Wczytaj(file));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
#ifndef _WIN32
    // Root may write any file: the write is tried as another user.
    std::unique_ptr<ActingAsNobody> nobody;
    // Root may write a read-only file, so the write is tried as another user when one exists. The
    // pointer is reset before the file is read back.
    if (runningAsRoot() && ActingAsNobody::nobody())
        nobody = std::make_unique<ActingAsNobody>();
#endif
    // If the current user can still write the file, the refusal cannot be tested.
    if (mayWriteReadOnlyFile(file))
        GTEST_SKIP() << "this user may write a read-only file";
    EXPECT_THROW(ml.Zapisz(file), std::system_error);
#ifndef _WIN32
    nobody.reset();
#endif
    // The failed save must neither shorten nor grow the file.
    EXPECT_EQ(readBytes(file).size(), 1988508u);
}

} // namespace
} // namespace velmora::test
