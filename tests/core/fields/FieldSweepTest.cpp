/*
 * Checks how text typed into numbered boxes becomes a stored record value and how stored values
 * are shown again. Each parameterized row sends one string through storedValue for the txtBindings
 * entry at a box index and compares the result, with an empty optional meaning refusal. The locale
 * tests change the NumberFormat separators. The last two tests apply a whole set of box texts to
 * the three records with sweepFields and read bindings back with displayText.
 */
#include "core/fields/FieldSweep.h"

#include <gtest/gtest.h>
#include <optional>

namespace velmora::test {
namespace {

// index selects the txtBindings entry, text is what the box holds, and stored is the expected
// value, empty when the text must be refused.
struct StoreCase {
    int index;
    const char* text;
    std::optional<std::int64_t> stored;
};

// Names a failing parameter by its box index and quoted text.
std::ostream& operator<<(std::ostream& out, const StoreCase& c) {
    return out << "txt " << c.index << " \"" << c.text << "\"";
}

class StoredValueTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoredValueTest, FollowsTheBoxRule) {
    const auto& c = GetParam();
    EXPECT_EQ(storedValue(txtBindings[static_cast<std::size_t>(c.index)], c.text, NumberFormat{}), c.stored);
}

// Money ceiling: 922337203685477.5807 in ten-thousandths equals this exactly, and one
// ten-thousandth more is refused below.
constexpr std::int64_t int64Max = 9223372036854775807LL;

// Worked rows: money "1.23456" is 12345.6 ten-thousandths and rounds up to 12346, and "0.00015" is
// 1.5 and goes to the even 2. Ability "-0.4" rounds to 0 before the below-zero check, so it is
// kept rather than refused.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredValueTest,
    ::testing::Values(
        // Ability: rounded half to even, above 99 stored as 99, below 0 refused.
        StoreCase{27, "99.5", 99}, StoreCase{27, "99.4", 99}, StoreCase{27, "98.5", 98}, StoreCase{27, "0", 0},
        StoreCase{27, "150", 99}, StoreCase{27, "-1", std::nullopt}, StoreCase{27, "", std::nullopt},
        StoreCase{27, "-0.4", 0},
        // Beyond 64 bits the cap still holds; far below zero is still refused.
        StoreCase{27, "1e30", 99}, StoreCase{27, "99999999999999999999", 99}, StoreCase{28, "1e30", 227},
        StoreCase{28, "99999999999999999999", 227}, StoreCase{27, "-1e30", std::nullopt},
        // Offset ability: stored with 128 added.
        StoreCase{28, "150", 227}, StoreCase{28, "20", 148}, StoreCase{28, "-1", std::nullopt}, StoreCase{49, "0", 128},
        // Face: floor up to 255, rounded above.
        StoreCase{23, "7.9", 7}, StoreCase{23, "256.4", 256}, StoreCase{23, "-3.5", -4}, StoreCase{23, "255.6", 256},
        StoreCase{23, "letters", std::nullopt}, StoreCase{23, "40000", std::nullopt},
        // Plain whole numbers: half to even, range of the field's type.
        StoreCase{0, "300", std::nullopt}, StoreCase{0, "12.5", 12}, StoreCase{0, "13.5", 14}, StoreCase{0, "255", 255},
        StoreCase{0, "-0.5", 0}, StoreCase{4, "32768", std::nullopt}, StoreCase{4, "-32768", -32768},
        StoreCase{3, "2147483648", std::nullopt}, StoreCase{3, "-2147483648", -2147483648LL}, StoreCase{8, "-1", -1},
        // Number text: blanks, sign, group separators, fraction, exponent.
        StoreCase{11, " +5 ", 5}, StoreCase{11, "1,234", 1234}, StoreCase{11, "1,234,567", 1234567},
        StoreCase{11, "1e3", 1000}, StoreCase{11, "2.5E-1", 0}, StoreCase{11, "5.", 5}, StoreCase{11, ".5", 0},
        StoreCase{11, "1,,2", std::nullopt}, StoreCase{11, ",5", std::nullopt}, StoreCase{11, "1 2", std::nullopt},
        StoreCase{11, "0x10", std::nullopt}, StoreCase{11, "-", std::nullopt}, StoreCase{11, ".", std::nullopt},
        StoreCase{11, "1e", std::nullopt}, StoreCase{11, "1e999999999999", std::nullopt},
        StoreCase{11, "1e-999999999999", 0}, StoreCase{11, "0000000000000000000000042", 42},
        // Money: ten-thousandths, rounded half to even at the fourth decimal, no binary floating point.
        StoreCase{14, "1.23456", 12346}, StoreCase{14, "0.00005", 0}, StoreCase{14, "0.00015", 2},
        StoreCase{14, "9999999", 99999990000}, StoreCase{14, "99999999", 999999990000}, StoreCase{14, "0.1", 1000},
        StoreCase{14, "-12.5", -125000}, StoreCase{14, "922337203685477.5807", int64Max},
        StoreCase{14, "922337203685477.5808", std::nullopt}, StoreCase{14, "1e20", std::nullopt}));

// The three format strings are the decimal separator, the group separator and the minus sign. With
// German separators "1.234,5" reads as 1234.5, which rounds to the even 1234, while "1,5" rounds
// up to 2.
TEST(NumberTextTest, UsesTheSeparatorsOfTheUsersLocale) {
    const NumberFormat german{",", ".", "-"};
    const auto& gp = txtBindings[11];
    EXPECT_EQ(storedValue(gp, "1.234,5", german), 1234);
    EXPECT_EQ(storedValue(gp, "1,5", german), 2);
    EXPECT_EQ(storedValue(txtBindings[14], "12,3456", german), 123456);
    const NumberFormat french{",", "\u202F", "\u2212"};
    EXPECT_EQ(storedValue(gp, "\u22121\u202F000", french), -1000);
}

// Stored money is in ten-thousandths: 125000 shows as "12.5" and 10000000 as "1000", with no group
// separators even when the format has one.
TEST(NumberTextTest, MoneyIsShownWithoutGroupingOrTrailingZeros) {
    const NumberFormat german{",", ".", "-"};
    EXPECT_EQ(formatMoney(10000000, NumberFormat{}), "1000");
    EXPECT_EQ(formatMoney(125000, NumberFormat{}), "12.5");
    EXPECT_EQ(formatMoney(12345678912, german), "1234567,8912");
    EXPECT_EQ(formatMoney(-1, NumberFormat{}), "-0.0001");
    // The most negative 64-bit value cannot be negated in 64 bits, so this row checks that its
    // digits still come out whole.
    EXPECT_EQ(formatMoney(-9223372036854775807LL - 1, NumberFormat{}), "-922337203685477.5808");
}

TEST(FieldSweepTest, ChangingOneBoxRewritesEveryAcceptableFieldOfAllThreeRecords) {
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    Records records{option, ml, legend};
    // Nonzero starting values let the checks tell a field left alone from one written with zero.
    option.setSpeed(7);
    legend.setAtack(50);

    TxtTexts texts;
    texts[0] = "not a number";
    texts[11] = "5000";
    texts[14] = "12.34567";
    texts[27] = "150";
    texts[28] = "-1";
    texts[48] = "10";
    texts[nameTxt] = "42";
    // Money "12.34567" is 123456.7 ten-thousandths and rounds to 123457. Atack's "150" is capped
    // at 99 over its old 50, and box 48's "10" is stored with 128 added, giving 138.
    sweepFields(texts, records, NumberFormat{});

    EXPECT_EQ(option.Speed(), 7) << "a box without a number leaves its field";
    EXPECT_EQ(option.GP(), 5000);
    EXPECT_EQ(ml.Money(), 123457);
    EXPECT_EQ(legend.Atack(), 99);
    EXPECT_EQ(legend.Defence(), 0) << "refused";
    EXPECT_EQ(legend.Tech(), 138) << "the hidden box holds Tech";
    EXPECT_EQ(legend.Name(), std::string(46, '\0')) << "the name is not swept";
}

TEST(FieldSweepTest, FillShowsOffsetAbilitiesLessOneTwentyEight) {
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
    // displayText subtracts the 128 offset, so Defence 240 shows as 112 and Balance 5 as -123.
    // Atack has no offset and shows its stored 150 uncapped.
    EXPECT_EQ(displayText(txtBindings[28], records, {}), "112");
    EXPECT_EQ(displayText(txtBindings[29], records, {}), "-123");
    EXPECT_EQ(displayText(txtBindings[27], records, {}), "150");
    EXPECT_EQ(displayText(txtBindings[23], records, {}), "-1");
    EXPECT_EQ(displayText(txtBindings[14], records, {}), "12.5");
    EXPECT_EQ(displayText(txtBindings[3], records, {}), "-1");
}

} // namespace
} // namespace velmora::test
