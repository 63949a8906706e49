/*
 * Checks the table that maps each record kind and accessor name to a Field, and the text rules
 * those fields apply. Parameterized rows pass one string through storedValue for a field found
 * with fieldOf and compare the result, where an empty optional means refusal. Further tests cover
 * locale separators and money formatting. FieldTableTest writes through every non-name field in
 * turn and reads all the others back, and the last test shows how displayText turns a read value
 * into text.
 */
#include "core/fields/FieldText.h"

#include "core/fields/Fields.h"

#include <gtest/gtest.h>
#include <optional>

namespace velmora::test {
namespace {

// field points into the field table, text is the box text, and stored is the expected value, empty
// when the text must be refused.
struct StoreCase {
    const Field* field;
    const char* text;
    std::optional<std::int64_t> stored;
};

// Names a failing row by field name and quoted text.
std::ostream& operator<<(std::ostream& out, const StoreCase& c) {
    return out << c.field->name << " \"" << c.text << "\"";
}

// Looked up by record kind and accessor name; the rows below use these pointers directly.
const Field* const attack = fieldOf(RecordKind::Legend, "Atack");
const Field* const defence = fieldOf(RecordKind::Legend, "Defence");
const Field* const balance = fieldOf(RecordKind::Legend, "Balance");
const Field* const technique = fieldOf(RecordKind::Legend, "TW");
const Field* const face = fieldOf(RecordKind::Legend, "Face");
const Field* const speed = fieldOf(RecordKind::Option, "Speed");
const Field* const stadium1 = fieldOf(RecordKind::Option, "Stadium1");
const Field* const stadium2 = fieldOf(RecordKind::Option, "Stadium2");
const Field* const player = fieldOf(RecordKind::Option, "Player");
const Field* const gp = fieldOf(RecordKind::Option, "GP");
const Field* const money = fieldOf(RecordKind::ML, "Money");

class StoredValueTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoredValueTest, FollowsTheBoxRule) {
    const auto& c = GetParam();
    EXPECT_EQ(storedValue(*c.field, c.text, NumberFormat{}), c.stored);
}

constexpr std::int64_t int64Max = 9223372036854775807LL;

// Worked rows: defence "20" gains 128 and is stored as 148, while "1e30" is capped at 99 first and
// stored as 227. Face "-3.5" floors to -4 but "255.6" rounds to 256. Speed "13.5" rounds half to
// even to 14 and "12.5" to 12, and "2.5E-1" is 0.25, which rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredValueTest,
    ::testing::Values(
        // Ability: rounded half to even, above 99 stored as 99, below 0 refused.
        StoreCase{attack, "99.5", 99}, StoreCase{attack, "99.4", 99}, StoreCase{attack, "98.5", 98},
        StoreCase{attack, "0", 0}, StoreCase{attack, "150", 99}, StoreCase{attack, "-1", std::nullopt},
        StoreCase{attack, "", std::nullopt}, StoreCase{attack, "-0.4", 0},
        // Beyond 64 bits the cap still holds; far below zero is still refused.
        StoreCase{attack, "1e30", 99}, StoreCase{attack, "99999999999999999999", 99}, StoreCase{defence, "1e30", 227},
        StoreCase{defence, "99999999999999999999", 227}, StoreCase{attack, "-1e30", std::nullopt},
        // Offset ability: stored with 128 added.
        StoreCase{defence, "150", 227}, StoreCase{defence, "20", 148}, StoreCase{defence, "-1", std::nullopt},
        StoreCase{technique, "0", 128},
        // Face: floor up to 255, rounded above.
        StoreCase{face, "7.9", 7}, StoreCase{face, "256.4", 256}, StoreCase{face, "-3.5", -4},
        StoreCase{face, "255.6", 256}, StoreCase{face, "letters", std::nullopt}, StoreCase{face, "40000", std::nullopt},
        // Plain whole numbers: half to even, range of the field's type.
        StoreCase{speed, "300", std::nullopt}, StoreCase{speed, "12.5", 12}, StoreCase{speed, "13.5", 14},
        StoreCase{speed, "255", 255}, StoreCase{speed, "-0.5", 0}, StoreCase{stadium2, "32768", std::nullopt},
        StoreCase{stadium2, "-32768", -32768}, StoreCase{stadium1, "2147483648", std::nullopt},
        StoreCase{stadium1, "-2147483648", -2147483648LL}, StoreCase{player, "-1", -1},
        // Number text: blanks, sign, group separators, fraction, exponent.
        StoreCase{gp, " +5 ", 5}, StoreCase{gp, "1,234", 1234}, StoreCase{gp, "1,234,567", 1234567},
        StoreCase{gp, "1e3", 1000}, StoreCase{gp, "2.5E-1", 0}, StoreCase{gp, "5.", 5}, StoreCase{gp, ".5", 0},
        StoreCase{gp, "1,,2", std::nullopt}, StoreCase{gp, ",5", std::nullopt}, StoreCase{gp, "1 2", std::nullopt},
        StoreCase{gp, "0x10", std::nullopt}, StoreCase{gp, "-", std::nullopt}, StoreCase{gp, ".", std::nullopt},
        StoreCase{gp, "1e", std::nullopt}, StoreCase{gp, "1e999999999999", std::nullopt},
        StoreCase{gp, "1e-999999999999", 0}, StoreCase{gp, "0000000000000000000000042", 42},
        // Money: ten-thousandths, rounded half to even at the fourth decimal, no binary floating point.
        StoreCase{money, "1.23456", 12346}, StoreCase{money, "0.00005", 0}, StoreCase{money, "0.00015", 2},
        StoreCase{money, "9999999", 99999990000}, StoreCase{money, "99999999", 999999990000},
        StoreCase{money, "0.1", 1000}, StoreCase{money, "-12.5", -125000},
        StoreCase{money, "922337203685477.5807", int64Max}, StoreCase{money, "922337203685477.5808", std::nullopt},
        StoreCase{money, "1e20", std::nullopt}));

// The format strings are decimal separator, group separator and minus sign. Money "12,3456" with a
// comma decimal is 123456 ten-thousandths, and the French row groups with a narrow no-break space
// and signs with a separate minus character.
TEST(NumberTextTest, UsesTheSeparatorsOfTheUsersLocale) {
    const NumberFormat german{",", ".", "-"};
    EXPECT_EQ(storedValue(*gp, "1.234,5", german), 1234);
    EXPECT_EQ(storedValue(*gp, "1,5", german), 2);
    EXPECT_EQ(storedValue(*money, "12,3456", german), 123456);
    const NumberFormat french{",", "\u202F", "\u2212"};
    EXPECT_EQ(storedValue(*gp, "\u22121\u202F000", french), -1000);
}

// Money is held in ten-thousandths: 12345678912 shows as "1234567,8912" with no group separator,
// and -1 shows as "-0.0001" with the leading zero kept.
TEST(NumberTextTest, MoneyIsShownWithoutGroupingOrTrailingZeros) {
    const NumberFormat german{",", ".", "-"};
    EXPECT_EQ(formatMoney(10000000, NumberFormat{}), "1000");
    EXPECT_EQ(formatMoney(125000, NumberFormat{}), "12.5");
    EXPECT_EQ(formatMoney(12345678912, german), "1234567,8912");
    EXPECT_EQ(formatMoney(-1, NumberFormat{}), "-0.0001");
    EXPECT_EQ(formatMoney(-9223372036854775807LL - 1, NumberFormat{}), "-922337203685477.5808");
}

// Each row of a field table reads and writes its own field and no other: a row naming the wrong accessor would
// edit one value and show another.
TEST(FieldTableTest, EachFieldWritesOnlyItself) {
    for (const auto kind : {RecordKind::Option, RecordKind::ML, RecordKind::Legend}) {
        // Name fields are skipped on both sides; the name is checked separately after each write.
        for (const Field& written : fieldsOf(kind)) {
            if (isNameField(written))
                continue;
            // Fresh records for each written field, so every other field still holds its default
            // of 0 when read back.
            Baza_Option option;
            Baza_ML ml;
            Baza_BL legend;
            Records records{option, ml, legend};
            // 77 is nonzero and must read back unchanged through every numeric field, so a stray
            // write into another field is visible.
            written.write(records, 77);
            for (const auto other : {RecordKind::Option, RecordKind::ML, RecordKind::Legend}) {
                for (const Field& read : fieldsOf(other)) {
                    if (!isNameField(read)) {
                        // The identity check compares addresses, so it relies on fieldsOf handing
                        // back references into the same table on every call; copies would make
                        // every field expect 0.
                        EXPECT_EQ(read.read(records), &read == &written ? 77 : 0)
                            << "writing " << written.name << " read through " << read.name;
                    }
                }
            }
            // A numeric write must leave the legend's name as the 46 zero characters of a fresh
            // record.
            EXPECT_EQ(legend.Name(), std::string(46, '\0')) << written.name;
        }
    }
}

// Here displayText takes a value already read from the records. Defence 240 shows as 112 and
// Balance 5 as -123 after taking off 128, while Atack shows its stored 150 although typing 150
// stores 99.
TEST(FieldTextTest, OffsetAbilitiesShowLessOneTwentyEight) {
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    Records records{option, ml, legend};
    legend.setDefence(240);
    legend.setBalance(5);
    legend.setAtack(150);
    legend.setFace(-1);
    ml.setMoney(125000);
    option.setStadium1(-1);
    EXPECT_EQ(displayText(*defence, defence->read(records), {}), "112");
    EXPECT_EQ(displayText(*balance, balance->read(records), {}), "-123");
    EXPECT_EQ(displayText(*attack, attack->read(records), {}), "150");
    EXPECT_EQ(displayText(*face, face->read(records), {}), "-1");
    EXPECT_EQ(displayText(*money, money->read(records), {}), "12.5");
    EXPECT_EQ(displayText(*stadium1, stadium1->read(records), {}), "-1");
}

} // namespace
} // namespace velmora::test
