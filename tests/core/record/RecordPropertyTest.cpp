#include "Bytes.h"
#include "TempDir.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"

#include <gtest/gtest.h>
#include <random>

namespace velmora::test {
namespace {

// For any file and any values, a save changes only the record's own places, and a file too short for the
// record is left as it was.
template <class Record> class RecordPropertyTest : public ::testing::Test {};
using Records = ::testing::Types<Baza_Option, Baza_ML, Baza_BL>;
TYPED_TEST_SUITE(RecordPropertyTest, Records);

TYPED_TEST(RecordPropertyTest, SaveTouchesNothingOutsideTheRecordsPlaces) {
    TempDir dir;
    std::mt19937 random(20261212);
    TypeParam record;
    const auto layout = record.layout();
    std::uint64_t fullSize = 0;
    for (const auto& row : layout)
        fullSize = std::max(fullSize, row.offset + row.width);

    for (int round = 0; round < 12; ++round) {
        // Random values: load them from a random complete file.
        const auto source = dir / "source.bin";
        writeBytes(source, fillerBytes(fullSize, random()));
        ASSERT_TRUE(record.Wczytaj(source));

        const std::size_t size = round % 3 == 0 ? random() % (fullSize / 2) : fullSize + random() % 64;
        const auto original = fillerBytes(size, random());
        const auto target = dir / "target.bin";
        writeBytes(target, original);
        if (size < fullSize) {
            EXPECT_THROW(record.Zapisz(target), std::system_error);
            EXPECT_EQ(readBytes(target), original);
            continue;
        }
        ASSERT_TRUE(record.Zapisz(target));

        auto saved = readBytes(target);
        ASSERT_EQ(saved.size(), size);
        std::vector<bool> owned(saved.size(), false);
        for (const auto& row : layout)
            std::fill_n(owned.begin() + static_cast<std::ptrdiff_t>(row.offset), row.width, true);
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (owned[i])
                continue;
            ASSERT_EQ(saved[i], original[i]) << "byte " << i << " in round " << round;
        }

        // The values read back from the saved file are the values that were written.
        TypeParam reread;
        ASSERT_TRUE(reread.Wczytaj(target));
        const auto copy = dir / "copy.bin";
        writeBytes(copy, original);
        ASSERT_TRUE(reread.Zapisz(copy));
        EXPECT_EQ(readBytes(copy), saved);
    }
}

} // namespace
} // namespace velmora::test
