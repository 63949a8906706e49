/*
 * Writes the four sample saves into a temporary folder and reads each one back through its record
 * class. It checks the file sizes, the stamps on the option, ML and BL files, and the particular
 * values SampleSaves plants for edge cases. A second write into another folder must give an
 * identical edit file, since every byte comes from seeded filler.
 */
#include "SampleSaves.h"

#include "Bytes.h"
#include "TempDir.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "core/relink/Baza_Relink.h"
#include "tool/Stamp.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(SampleSavesTest, WritesFullSizeFilesWithPlausibleValues) {
    TempDir dir;
    const auto files = samples::writeSampleSaves(dir.path());
    EXPECT_EQ(std::filesystem::file_size(files.option), 34842u);
    EXPECT_EQ(std::filesystem::file_size(files.ml), 1988508u);
    EXPECT_EQ(std::filesystem::file_size(files.bl), 1847216u);
    EXPECT_EQ(std::filesystem::file_size(files.edit), 2316946u);
    for (const auto& save : {files.option, files.ml, files.bl}) {
        bool stampIsRight = false;
        // A nullopt result means the file could be read; stampIsRight then says whether the stored
        // stamp matched. The edit file is left out because its writer never stamps it.
        EXPECT_EQ(checksum::verifyFile(save, stampIsRight), std::nullopt);
        EXPECT_TRUE(stampIsRight) << save << ": the samples are stamped as the game leaves a save";
    }

    Baza_Option option;
    ASSERT_TRUE(option.Wczytaj(files.option));
    EXPECT_EQ(option.Hair(), 0x1FFFFE);
    EXPECT_NE(option.Kits(), 0x3F) << "some masks are partial";

    Baza_ML ml;
    ASSERT_TRUE(ml.Wczytaj(files.ml));
    // The sample money 12345678912 leaves 8912 here.
    EXPECT_NE(ml.Money() % 10000, 0) << "money has decimals";

    Baza_BL legend;
    ASSERT_TRUE(legend.Wczytaj(files.bl));
    for (std::size_t i = 0; i < abilityCount; ++i) {
        const auto value = legend.ability(static_cast<Ability>(i));
        // Plain abilities lie in 0..99; the others are stored with 128 added, hence 128..227.
        EXPECT_TRUE(value <= 99 || (value >= 128 && value <= 227)) << i;
    }
    const auto bytes = readBytes(files.bl);
    EXPECT_TRUE(std::equal(bytes.begin() + 0x1B8757, bytes.begin() + 0x1B875C, bytes.begin() + 0x1C2FAB));

    Baza_Relink catalogue;
    ASSERT_TRUE(catalogue.Wczytaj(files.edit));
    EXPECT_EQ(catalogue.Get_Nazwa(13), "");
    EXPECT_EQ(catalogue.Get_Nazwa(5).size(), 46u);
    EXPECT_EQ(catalogue.Get_Nazwa(7), "Jos\xE9 Ulvasco");
    EXPECT_EQ(catalogue.Get_Relink(3), -1);

    EXPECT_EQ(readBytes(samples::writeSampleSaves(dir / "again").edit), readBytes(files.edit)) << "deterministic";
}

} // namespace
} // namespace velmora::test
