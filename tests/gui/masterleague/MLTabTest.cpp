/*
 * Drives the Master League tab. Opening an ML save fills nine boxes: money in box 14, then eight
 * codes in boxes 15 to 22. It also fills the eight lists Combo4 to Combo11 that name those codes.
 * Money is stored as an integer and shown with four decimal places in the user's locale, so
 * 12345678912 reads 1234567.8912. A code with no list entry is shown as its number, and picking an
 * entry by its exact name writes its code into that list's own box. The opened path goes into the
 * VelmoraML setting, which a later MainWindow on the same platform loads at start.
 */
#include "SaveBuilders.h"
#include "WindowFixture.h"

#include <QLocale>
#include <QPushButton>

namespace velmora::test {
namespace {

class MLTabTest : public WindowFixture {
protected:
    void open(const QString& answer) {
        platform.fileAnswers << answer;
        window->control<QPushButton>("cmd_OpenML")->click();
    }
};

// Listed in the order of boxes 15 to 22, so mlCombos[i] names the code held in box 15 + i.
const char* const mlCombos[] = {"Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9", "Combo10", "Combo11"};

TEST_F(MLTabTest, OpeningShowsTheNineValuesAndStoresThePath) {
    start();
    open(qPath(files.ml));
    EXPECT_EQ(platform.dialogTitles.last(), "Open ML");
    EXPECT_EQ(platform.dialogFilters.last(), "ML0x.bin (*.bin);;All Files (*.*)");
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(files.ml));
    EXPECT_EQ(platform.settings.value("VelmoraML"), qPath(files.ml));

    const QStringList codes{"1234567.8912", "2", "3", "1", "0", "2", "1", "1", "2"};
    for (int i = 14; i <= 22; ++i)
        EXPECT_EQ(text(i), codes[i - 14]) << "txt " << i;
    const QStringList names{"Regular", "20 min", "Instruct Scout", "No", "Dynamic", "Euro", "Yes", "High"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(comboText(mlCombos[i]), names[i]) << mlCombos[i];
    EXPECT_EQ(window->mlRecord().Money(), 12345678912);
    EXPECT_EQ(window->mlRecord().Tran(), 2);

    // The next start loads the same file without a message.
    platform.messages.clear();
    // A second window on the same platform loads the stored VelmoraML path as it is built, as a
    // new start of the program would.
    MainWindow again(platform);
    EXPECT_EQ(again.txt(14)->text(), "1234567.8912");
    EXPECT_TRUE(platform.messageTexts().filter("ML").isEmpty());
}

TEST_F(MLTabTest, SecondSaveShowsExactlyItsValuesAndOutOfTableCodesAsThemselves) {
    start();
    open(qPath(files.ml));
    writeSave<Baza_ML>(dir / "ML02.bin", samples::mlFileSize, [](Baza_ML& ml) {
        ml.setMoney(10000000); // 1000
        ml.setLevel(0);
        ml.setTime(6);
        ml.setNego(0);
        ml.setCPlayer(1);
        ml.setPlayerD(1);
        ml.setUnit(9);
        ml.setPreve(0);
        ml.setTran(1);
    });
    open(qPath(dir / "ML02.bin"));
    const QStringList codes{"1000", "0", "6", "0", "1", "1", "9", "0", "1"};
    for (int i = 14; i <= 22; ++i)
        EXPECT_EQ(text(i), codes[i - 14]) << "txt " << i;
    EXPECT_EQ(comboText("Combo4"), "Beginner");
    EXPECT_EQ(comboText("Combo5"), "6") << "time 6 is in no table: never the last file's entry";
    EXPECT_EQ(comboText("Combo8"), "Normal");
    EXPECT_EQ(comboText("Combo9"), "9") << "unit 9 is in no table";
    EXPECT_EQ(comboText("Combo11"), "Normal");
    const auto& ml = window->mlRecord();
    EXPECT_EQ(ml.Money(), 10000000);
    EXPECT_EQ(ml.Time(), 6);
    EXPECT_EQ(ml.Unit(), 9);
    EXPECT_EQ(ml.CPlayer(), 1);
}

TEST_F(MLTabTest, ListNamesBecomeCodesInTheirOwnBoxOnly) {
    start();
    open(qPath(files.ml));
    struct Case {
        const char* combo;
        const char* typed;
        int txt;
        const char* code;
    };
    // "pounds" in lower case matches no entry of Combo9, so box 20 keeps its 1, and "Pounds" then
    // writes 3. "Normal" exists in both Combo8 and Combo11 and lands only in each list's own box.
    const Case cases[] = {
        {"Combo5", "20 min", 16, "3"}, {"Combo8", "Normal", 19, "1"},     {"Combo11", "Normal", 22, "1"},
        {"Combo9", "pounds", 20, "1"}, {"Combo9", "Pounds", 20, "3"},     {"Combo6", "Direct Negotiating", 17, "0"},
        {"Combo10", "No", 21, "0"},    {"Combo4", "Top Player", 15, "4"},
    };
    for (const auto& c : cases) {
        window->control<QComboBox>(c.combo)->setCurrentText(c.typed);
        EXPECT_EQ(text(c.txt), c.code) << c.combo << " " << c.typed;
    }
    const auto& ml = window->mlRecord();
    EXPECT_EQ(ml.Time(), 3);
    EXPECT_EQ(ml.Unit(), 3);
    EXPECT_EQ(ml.Level(), 4);
    window->boxes().set(14, "12.34567");
    // 12.34567 × 10000 = 123456.7, which rounds to 123457.
    EXPECT_EQ(ml.Money(), 123457);
}

TEST_F(MLTabTest, CancelKeepsTheLocationAndAMissingFileIsReported) {
    storeSampleLocations();
    start();
    open("");
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(files.ml));
    EXPECT_EQ(platform.settings.value("VelmoraML"), qPath(files.ml));
    EXPECT_TRUE(platform.messages.isEmpty());

    const QString missing = qPath(dir / "ML09.bin");
    open(missing);
    EXPECT_EQ(boxText("Lokalizacja_ML"), missing);
    EXPECT_EQ(platform.settings.value("VelmoraML"), missing) << "stored before the file is checked";
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::Critical);
    EXPECT_TRUE(platform.messages.first().text.contains("ML.bin"));
    // The failed open leaves the previously loaded values in both the box and the record.
    EXPECT_EQ(text(14), "1234567.8912");
    EXPECT_EQ(window->mlRecord().Money(), 12345678912);
}

TEST_F(MLTabTest, MoneyUsesTheUsersDecimalSeparator) {
    // With a German default locale the boxes use a comma for decimals and a dot for thousands.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    storeSampleLocations();
    start();
    EXPECT_EQ(text(14), "1234567,8912");
    EXPECT_EQ(window->mlRecord().Money(), 12345678912);
    window->boxes().set(14, "1.000,5");
    // "1.000,5" is 1000.5 in German, times 10000 = 10005000.
    EXPECT_EQ(window->mlRecord().Money(), 10005000);
    // Restores the C locale so that later tests in the same process parse dots again.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace velmora::test
