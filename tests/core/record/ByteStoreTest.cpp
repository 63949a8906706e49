/*
 * Runs each record type over byte stores instead of paths. MemoryStore wraps a byte buffer, and
 * FailingStore wraps another store and fails with a chosen error code at a chosen offset. The
 * typed tests load and save Baza_Option, Baza_ML and Baza_BL through these stores. They compare
 * the results with file loads and check that a failing store leaves the record and the target
 * bytes as required. One more case runs Baza_Relink over a memory store and a failing store.
 */
#include "Bytes.h"
#include "FailingStore.h"
#include "TempDir.h"
#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "core/relink/Baza_Relink.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Records over any store: a file and memory give the same values, and a store that fails part-way leaves
// a load without effect and a save with its reason.
template <class Record> class ByteStoreTest : public ::testing::Test {
protected:
    Record record;
    // The buffer size that covers every row of the record's layout.
    std::uint64_t fullSize = record.fileSizeNeeded();
    // A row in the middle of the layout, so that some rows come before a failure there and some after.
    std::uint64_t middleRow() const {
        std::vector<std::uint64_t> offsets;
        for (const auto& row : record.layout())
            offsets.push_back(row.offset);
        std::sort(offsets.begin(), offsets.end());
        // With the offsets sorted, the middle index splits the rows. For eleven rows it picks
        // index 5, so five rows come before the failure and five come after it.
        return offsets[offsets.size() / 2];
    }
    // The bytes are taken by value, so each call starts from the caller's buffer untouched. The
    // function returns that buffer as the store left it after the save. The result of Zapisz is
    // not checked here.
    static Bytes savedInto(const Record& from, Bytes bytes) {
        MemoryStore store(bytes);
        from.Zapisz(store);
        return bytes;
    }
};
using Records = ::testing::Types<Baza_Option, Baza_ML, Baza_BL>;
TYPED_TEST_SUITE(ByteStoreTest, Records);

TYPED_TEST(ByteStoreTest, AFileAndMemoryLoadAndSaveTheSame) {
    TempDir dir;
    auto bytes = fillerBytes(this->fullSize, 41);
    writeBytes(dir / "save.bin", bytes);
    TypeParam fromFile;
    ASSERT_TRUE(fromFile.Wczytaj(dir / "save.bin"));
    MemoryStore memory(bytes);
    ASSERT_TRUE(this->record.Wczytaj(memory));
    const auto other = fillerBytes(this->fullSize, 42);
    // Both records save over the same starting bytes, so equal results mean equal loaded values.
    EXPECT_EQ(this->savedInto(fromFile, other), this->savedInto(this->record, other));
    EXPECT_FALSE(this->record.lastError());
}

TYPED_TEST(ByteStoreTest, AReadFailingPartWayLeavesTheRecordAsItWasWithTheReason) {
    auto first = fillerBytes(this->fullSize, 1);
    MemoryStore firstStore(first);
    ASSERT_TRUE(this->record.Wczytaj(firstStore));
    // The saved image over zeros serves as a fingerprint of the values the record holds now.
    const auto before = this->savedInto(this->record, Bytes(this->fullSize, 0));

    auto second = fillerBytes(this->fullSize, 2);
    MemoryStore secondStore(second);
    // The second load reads rows in some order and hits the failure at the middle row's offset,
    // after some rows may already have been read.
    FailingStore failing(secondStore, this->middleRow(), std::errc::io_error);
    EXPECT_FALSE(this->record.Wczytaj(failing));
    EXPECT_EQ(this->record.lastError(), std::make_error_code(std::errc::io_error));
    // Matching the fingerprint shows that no value from the partly read second buffer was kept.
    EXPECT_EQ(this->savedInto(this->record, Bytes(this->fullSize, 0)), before) << "no value of the second file";

    TypeParam fresh;
    EXPECT_FALSE(fresh.Wczytaj(std::filesystem::path("no/such/save.bin")));
    EXPECT_EQ(fresh.lastError(), std::make_error_code(std::errc::no_such_file_or_directory));
}

TYPED_TEST(ByteStoreTest, AWriteFailingPartWayThrowsItsReasonAndWritesNothingPastIt) {
    auto source = fillerBytes(this->fullSize, 3);
    MemoryStore sourceStore(source);
    ASSERT_TRUE(this->record.Wczytaj(sourceStore));
    const auto target = fillerBytes(this->fullSize, 4);
    auto written = target;
    MemoryStore store(written);
    const auto failAt = this->middleRow();
    FailingStore failing(store, failAt, std::errc::no_space_on_device);
    try {
        this->record.Zapisz(failing);
        ADD_FAILURE() << "the failure was not passed on";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::make_error_code(std::errc::no_space_on_device));
    }
    // Nothing at or after the failing offset may differ from the target. Bytes before that offset
    // may hold rows that were written earlier.
    EXPECT_TRUE(std::equal(target.begin() + static_cast<std::ptrdiff_t>(failAt), target.end(),
                           written.begin() + static_cast<std::ptrdiff_t>(failAt)));
}

TEST(CatalogueStoreTest, TheCatalogueLoadsFromMemoryAndKeepsAFailuresReason) {
    TempDir dir;
    samples::writeEditFile(dir / "EDIT.bin");
    auto bytes = readBytes(dir / "EDIT.bin");
    Baza_Relink fromFile;
    ASSERT_TRUE(fromFile.Wczytaj(dir / "EDIT.bin"));
    MemoryStore memory(bytes);
    Baza_Relink fromMemory;
    ASSERT_TRUE(fromMemory.Wczytaj(memory));
    // 10159 is the last index of the 10160 records.
    for (const std::int32_t index : {0, 7, 10159})
        EXPECT_EQ(fromMemory.Get_Nazwa(index), fromFile.Get_Nazwa(index));

    // Offset 100000 lies inside the record table, so the load fails part-way through it.
    FailingStore failing(memory, 100000, std::errc::io_error);
    Baza_Relink broken;
    EXPECT_FALSE(broken.Wczytaj(failing));
    EXPECT_EQ(broken.lastError(), std::make_error_code(std::errc::io_error));
    EXPECT_EQ(broken.Get_Nazwa(0), "") << "a failed load answers as an empty catalogue";
}

} // namespace
} // namespace velmora::test
