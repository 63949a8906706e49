/*
 * Checks how Baza_Relink reads EDIT.bin as a 466-byte header followed by 10160 records of 228
 * bytes each. Each record is a 46-byte name, a span up to offset 117, an ID byte, two signed
 * 16-bit links, and a 106-byte tail. Indexes outside the table answer for the nearest end of the
 * table. A short file still yields every entry, filled with zeros. A missing file keeps the
 * earlier entries, a folder empties the catalogue, and an empty path falls back to the path set
 * earlier.
 */
#include "Bytes.h"
#include "TempDir.h"
#include "core/relink/Baza_Relink.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmora::test {
namespace {

std::size_t recordAt(std::int32_t k) {
    // For example, k = 10159 gives 466 + 228 × 10159 = 2316718. That record ends at 2316946, the
    // full file size used below.
    return 466 + 228 * static_cast<std::size_t>(k);
}

void putName(Bytes& bytes, std::int32_t k, const std::string& name) {
    // The 46 bytes are zeroed first, so a shorter name is followed by a terminating zero and an
    // empty name reads as "".
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(recordAt(k)), 46, std::uint8_t{0});
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<std::ptrdiff_t>(recordAt(k)));
}

class RelinkCatalogueTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "EDIT.bin";
};

TEST_F(RelinkCatalogueTest, ReadsEveryRecordInFileOrder) {
    auto bytes = fillerBytes(2316946, 1);
    putName(bytes, 0, "Abelo");
    putName(bytes, 1, "");
    std::fill_n(bytes.begin() + recordAt(2), 46, std::uint8_t{'Q'}); // no terminating zero: all 46 bytes
    // At offset 117: the ID byte 0xC8, then Relink from 34 12 (0x1234), then Relink2 from FF FF
    // (-1).
    put(bytes, recordAt(10159) + 117, {0xC8, 0x34, 0x12, 0xFF, 0xFF});
    writeBytes(file, bytes);

    Baza_Relink catalogue;
    ASSERT_TRUE(catalogue.Wczytaj(file));
    EXPECT_EQ(catalogue.Count(), 10160);
    EXPECT_EQ(catalogue.Get_Nazwa(0), "Abelo");
    EXPECT_EQ(catalogue.Get_Nazwa(1), "");
    EXPECT_EQ(catalogue.Get_Nazwa(2), std::string(46, 'Q'));
    EXPECT_EQ(catalogue.Get_ID(10159), 0xC8);
    EXPECT_EQ(catalogue.Get_Relink(10159), 0x1234);
    EXPECT_EQ(catalogue.Get_Relink2(10159), -1);
    const auto shirt = catalogue.Get_SNazwa(3);
    // The shirt name is the 71 bytes from 46 to 117. The tail starts at 122 and runs to the end of
    // the record: 228 - 122 = 106 bytes.
    EXPECT_EQ(shirt, std::string(bytes.begin() + recordAt(3) + 46, bytes.begin() + recordAt(3) + 117));
    EXPECT_EQ(catalogue.Get_Koniec(3).size(), 106u);
    EXPECT_EQ(catalogue.Path(), file);
}

TEST_F(RelinkCatalogueTest, IndexesOutsideTheTableAnswerForTheFirstOrLastEntry) {
    auto bytes = fillerBytes(2316946, 2);
    put(bytes, recordAt(0) + 118, {1, 0});
    put(bytes, recordAt(10159) + 118, {2, 0});
    writeBytes(file, bytes);
    Baza_Relink catalogue;
    // Before any load the catalogue is empty, and its getters answer zero or an empty string.
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_EQ(catalogue.Get_Relink(0), 0);
    EXPECT_EQ(catalogue.Get_Nazwa(0), "");

    ASSERT_TRUE(catalogue.Wczytaj(file));
    // -5 is clamped to entry 0, and 10160 or INT32_MAX is clamped to entry 10159.
    EXPECT_EQ(catalogue.Get_Relink(-5), 1);
    EXPECT_EQ(catalogue.Get_Relink(10160), 2);
    EXPECT_EQ(catalogue.Get_Relink(2147483647), 2);
}

TEST_F(RelinkCatalogueTest, ShortFileStillGivesTenThousandEntriesWithZerosBeyondItsEnd) {
    // 466 bytes hold only the header, so every record reads as zeros.
    writeBytes(file, fillerBytes(466, 3));
    Baza_Relink catalogue;
    ASSERT_TRUE(catalogue.Wczytaj(file));
    EXPECT_EQ(catalogue.Count(), 10160);
    EXPECT_EQ(catalogue.Get_Nazwa(5), "");
    EXPECT_EQ(catalogue.Get_Relink(5), 0);
}

TEST_F(RelinkCatalogueTest, MissingFileKeepsEarlierEntriesAndAFolderLeavesItEmptyButLoaded) {
    auto bytes = fillerBytes(2316946, 4);
    putName(bytes, 0, "Corvin");
    writeBytes(file, bytes);
    Baza_Relink catalogue;
    ASSERT_TRUE(catalogue.Wczytaj(file));

    // The failed load keeps the old entries but takes the new path.
    EXPECT_FALSE(catalogue.Wczytaj(dir / "missing.bin"));
    EXPECT_EQ(catalogue.Get_Nazwa(0), "Corvin");
    EXPECT_EQ(catalogue.Path(), dir / "missing.bin");

    EXPECT_TRUE(catalogue.File_Exists(dir.path()));
    // A folder passes File_Exists but not the load. It leaves the catalogue marked loaded yet
    // empty.
    EXPECT_FALSE(catalogue.Wczytaj(dir.path()));
    EXPECT_TRUE(catalogue.Loaded());
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_EQ(catalogue.Get_Nazwa(0), "");
    EXPECT_EQ(catalogue.Get_ID(0), 0);
}

TEST_F(RelinkCatalogueTest, EmptyPathLoadsThePathSetBefore) {
    writeBytes(file, fillerBytes(2316946, 5));
    Baza_Relink catalogue;
    catalogue.setPath(file);
    // The empty argument makes the load use the path given to setPath.
    EXPECT_TRUE(catalogue.Wczytaj(""));
    EXPECT_EQ(catalogue.Count(), 10160);
}

} // namespace
} // namespace velmora::test
