/*
 * Drives the OPTION tab, which is loaded from OPTION.bin in the save folder. Boxes 0 to 13, the
 * lists Combo1 to Combo3 and the check boxes Check1 to Check8 all reflect one Baza_Option record.
 * A list accepts only an exact, case-sensitive entry name, which writes that entry's index as the
 * code into the list's box; other text is dropped when the list loses focus. A load only sets the
 * check boxes' states and leaves the boxes beside them showing the file, while a user's click on a
 * check box writes its fields. An OPTION.bin that cannot be read loads nothing and shows no
 * message.
 */
#include "SaveBuilders.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

namespace velmora::test {
namespace {

class OptionTabTest : public WindowFixture {
protected:
    // qPrintable's buffer lives until the end of the full expression, which covers the control
    // lookup.
    QCheckBox* check(int n) const { return window->control<QCheckBox>(qPrintable(QStringLiteral("Check%1").arg(n))); }
    // Queues the folder the picker will return, then triggers Browse Folder so OPTION.bin is
    // loaded from there.
    void browseTo(const std::filesystem::path& folder) {
        platform.browseTo(qPath(folder));
        window->findChild<QAction*>("mnu_Szukaj_Folderu")->trigger();
    }
};

TEST_F(OptionTabTest, OpeningShowsEveryValueAndTheRecordHoldsTheFile) {
    storeSampleLocations();
    auto& main = start();
    const auto& option = main.optionRecord();
    const QStringList expected{"55", "2097150",  "31", "-1",  "1023",   "21", "63",
                               "15", "16711935", "15", "511", "123456", "3",  "2"};
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(text(i), expected[i]) << "txt " << i;
    // Box 12 holds level code 3 and box 13 time code 2, which the lists show as Professional and
    // 15 min.
    EXPECT_EQ(comboText("Combo1"), "55");
    EXPECT_EQ(comboText("Combo2"), "Professional");
    EXPECT_EQ(comboText("Combo3"), "15 min");
    const bool checked[] = {true, true, true, false, true, false, false, true};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(check(n)->isChecked(), checked[n - 1]) << "Check" << n;
    EXPECT_EQ(option.Speed(), 55);
    EXPECT_EQ(option.Stadium1(), -1);
    EXPECT_EQ(option.Stadium2(), 1023);
    EXPECT_EQ(option.Player(), 0x00FF00FF);
    EXPECT_EQ(option.Player2(), 15);
    EXPECT_EQ(option.GP(), 123456);
}

TEST_F(OptionTabTest, SecondFolderShowsExactlyItsValuesWhateverTheCheckBoxesShowed) {
    storeSampleLocations();
    start();
    // Each setter stores a value the first sample lacks, so a box still holding the first folder's
    // value would fail.
    writeSave<Baza_Option>(dir / "other" / "OPTION.bin", samples::optionFileSize, [](Baza_Option& o) {
        o.setSpeed(120); // above what the list offers
        o.setLevel(5);   // outside the level table
        o.setTime(0);
        o.setHair(0x1FFFFF); // every bit including bit 0 is not the checked code
        o.setBall(0);
        o.setStadium1(0); // Check3 was checked: the fill unchecks it without clearing the second box
        o.setStadium2(1023);
        o.setKits(63);
        o.setWalpaper(0);
        o.setTeams(127);
        o.setPlayer(-1); // Check7 was unchecked: the fill checks it without forcing the second box
        o.setPlayer2(7);
        o.setSound(0);
        o.setGP(77);
    });
    browseTo(dir / "other");

    const QStringList expected{"120", "2097151", "0", "0", "1023", "63", "0", "127", "-1", "7", "0", "77", "5", "0"};
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(text(i), expected[i]) << "txt " << i;
    // Combo1 offers 0 to 100, yet 120 is shown as its text rather than clamped.
    EXPECT_EQ(comboText("Combo1"), "120");
    EXPECT_EQ(comboText("Combo2"), "5") << "level 5 has no entry: the list shows the code, never the last file's";
    // Time code 0 is the list's first entry.
    EXPECT_EQ(comboText("Combo3"), "5 min");
    EXPECT_TRUE(check(1)->isChecked()) << "a mask that is not the checked code keeps the box";
    EXPECT_FALSE(check(3)->isChecked());
    EXPECT_TRUE(check(7)->isChecked());

    const auto& option = window->optionRecord();
    EXPECT_EQ(option.Speed(), 120);
    EXPECT_EQ(option.Level(), 5);
    EXPECT_EQ(option.Hair(), 0x1FFFFF);
    EXPECT_EQ(option.Stadium2(), 1023);
    EXPECT_EQ(option.Player2(), 7);
    EXPECT_EQ(option.GP(), 77);
}

TEST_F(OptionTabTest, ListsNeitherCompleteNorFoldCaseAndLeftShowTheRecordsEntry) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    main.activateWindow();
    // The key clicks and focus changes below need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    struct Typed {
        const char* combo;
        int txt;
        const char* text;
        Qt::Key end; // Qt::Key_unknown: the text is left as typed
    };
    const Typed cases[] = {
        {"Combo2", 12, "R", Qt::Key_unknown},     {"Combo2", 12, "regular", Qt::Key_Return},
        {"Combo2", 12, "REGULAR", Qt::Key_Tab},   {"Combo3", 13, "2", Qt::Key_unknown},
        {"Combo3", 13, "20 MIN", Qt::Key_Return}, {"Combo3", 13, "20 mi", Qt::Key_Tab},
    };
    for (const auto& typed : cases) {
        auto* combo = main.control<QComboBox>(typed.combo);
        // before is the list's code; since codes are item indexes, itemText(before.toInt()) is the
        // entry the list must show again.
        const QString before = text(typed.txt);
        combo->setFocus();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), typed.text);
        if (typed.end != Qt::Key_unknown)
            QTest::keyClick(combo->lineEdit(), typed.end);
        // Moving focus to box 11 makes the list lose focus, which is when unmatched text must be
        // dropped.
        main.txt(11)->setFocus(); // leaving the list
        EXPECT_EQ(text(typed.txt), before) << typed.text << ": no entry's code is written";
        EXPECT_EQ(combo->currentText(), combo->itemText(before.toInt())) << typed.text << ": the typed text is gone";
    }
    auto* level = main.control<QComboBox>("Combo2");
    level->lineEdit()->clear();
    QTest::keyClicks(level->lineEdit(), "Regular");
    QTest::keyClick(level->lineEdit(), Qt::Key_Return);
    // The exact "Regular" with Return writes code 2, the index of that entry.
    EXPECT_EQ(text(12), "2") << "the exact text still writes its code";
    // The boxes are built sharing one completer for a moment; none of them, on any tab, may keep it.
    const auto lists = main.findChildren<QComboBox*>();
    // Three lists on the OPTION tab and eight on the Master League tab.
    ASSERT_EQ(lists.size(), 11);
    for (const QComboBox* list : lists)
        EXPECT_EQ(list->lineEdit()->completer(), nullptr) << list->objectName().toStdString();
}

TEST_F(OptionTabTest, ListsAndCheckBoxesWriteTheirCodesIntoTheRecord) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    auto& option = main.optionRecord();
    auto* level = main.control<QComboBox>("Combo2");
    ASSERT_EQ(main.control<QComboBox>("Combo1")->count(), 101);
    EXPECT_EQ(main.control<QComboBox>("Combo1")->itemText(0), "0");
    EXPECT_EQ(main.control<QComboBox>("Combo1")->itemText(100), "100");
    EXPECT_EQ(level->count(), 5);

    level->lineEdit()->clear();
    QTest::keyClicks(level->lineEdit(), "regular");
    // Each key click edits the text, so every prefix is tried: "Regula" matches nothing, and only
    // the final "r" writes 2.
    EXPECT_EQ(text(12), "3") << "lower case is no level";
    level->lineEdit()->clear();
    QTest::keyClicks(level->lineEdit(), "Regula");
    EXPECT_EQ(text(12), "3");
    QTest::keyClicks(level->lineEdit(), "r");
    EXPECT_EQ(text(12), "2");
    EXPECT_EQ(option.Level(), 2);

    level->setCurrentIndex(4);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand.
    Q_EMIT level->activated(4);
    EXPECT_EQ(text(12), "4");
    EXPECT_EQ(option.Level(), 4);

    // setCurrentText alone writes the code, without any activated signal.
    main.control<QComboBox>("Combo3")->setCurrentText("30 min");
    EXPECT_EQ(option.Time(), 5);

    // Check7 starts unchecked, so two clicks end unchecked. The user's uncheck zeroes both of its
    // boxes and fields, although the load had left Player at 0x00FF00FF.
    check(7)->click();
    check(7)->click();
    EXPECT_FALSE(check(7)->isChecked());
    EXPECT_EQ(text(8), "0");
    EXPECT_EQ(text(9), "0");
    EXPECT_EQ(option.Player(), 0);
    EXPECT_EQ(option.Player2(), 0);

    main.control<QComboBox>("Combo1")->setCurrentText("99");
    EXPECT_EQ(text(0), "99");
    EXPECT_EQ(option.Speed(), 99);

    main.txt(11)->clear();
    EXPECT_EQ(option.GP(), 123456) << "an empty box leaves its field";
    // The text arrives key by key; the finished "1.5e3" must parse as 1500, exponent included.
    QTest::keyClicks(main.txt(11), "1.5e3");
    EXPECT_EQ(option.GP(), 1500);
}

TEST_F(OptionTabTest, AnOptionFileThatCannotBeReadChangesNothing) {
    // A folder stands where OPTION.bin should be, so the file cannot be read.
    std::filesystem::create_directories(dir / "locked" / "OPTION.bin");
    platform.settings.insert("Velmora", qPath(dir / "locked"));
    auto& main = start();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_FALSE(main.optionRecord().Loaded());
    EXPECT_TRUE(main.control<QWidget>("Frame2")->isEnabled());
    EXPECT_TRUE(main.control<QWidget>("Zapisz_and_CRC")->isEnabled());
    EXPECT_EQ(text(11), "");
}

} // namespace
} // namespace velmora::test
