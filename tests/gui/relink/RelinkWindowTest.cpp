/*
 * Drives the Relink window, opened from the legend tab, which lists every player name from
 * EDIT.bin in the save folder in file order. A pick, by mouse or arrow key, fills three boxes with
 * that player's ID, face and hair, and enables Import. Import copies them into the legend's boxes
 * and record, shows one message and hides the window without writing any file. The hidden window
 * is shown again as it was; only after it is closed and deleted does the next opening read
 * EDIT.bin again. A filter box narrows the list by case- and accent-folded name and keeps the pick
 * and typed values.
 */
#include "gui/relink/RelinkWindow.h"

#include "Bytes.h"
#include "WindowFixture.h"
#include "gui/relink/RelinkListModel.h"
#include "save/common/NameFolding.h"

#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace velmora::test {
namespace {

class RelinkWindowTest : public WindowFixture {
protected:
    // Each test calls start itself; only the sample locations are stored beforehand.
    void SetUp() override { storeSampleLocations(); }
    RelinkWindow& openRelink() {
        window->control<QPushButton>("cmd_Relink")->click();
        // Dereferences the pointer the legend tab keeps, so the click must have created the
        // window.
        return *window->legendTab().relinkWindow();
    }
    static void pickRow(RelinkWindow& relink, int row) {
        QListView* list = relink.list();
        const QModelIndex index = list->model()->index(row, 0);
        // Scrolling first puts the row's rectangle inside the viewport, so the click lands on it
        // even for row 1000.
        list->scrollTo(index);
        // A real mouse click goes through the view's own selection handling.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    static QString line(RelinkWindow& relink, int row) {
        return relink.list()->model()->index(row, 0).data().toString();
    }
};

TEST_F(RelinkWindowTest, ListsEveryPlayerInFileOrderAndShowsThePickedNumbers) {
    start().show();
    auto& relink = openRelink();
    // The path is shown with native separators.
    EXPECT_EQ(relink.findChild<QLineEdit*>("Text1")->text(),
              QDir::toNativeSeparators(qPath(dir / "saves") + "/EDIT.bin"));
    // One line per record in the sample EDIT.bin, empty names included.
    ASSERT_EQ(relink.list()->model()->rowCount(), 10160);
    for (const int k : {0, 5, 7, 13, 10159})
        EXPECT_EQ(line(relink, k), fromCodePage(samples::playerName(k))) << k;
    EXPECT_EQ(line(relink, 13), "") << "empty names keep their line";
    EXPECT_EQ(line(relink, 7), QString::fromUtf8("Jos\u00e9 Ulvasco"));

    auto* import = relink.findChild<QPushButton*>("cmd_Import");
    EXPECT_FALSE(import->isEnabled());
    relink.list()->setFocus();
    EXPECT_FALSE(import->isEnabled()) << "focus alone is no pick";

    pickRow(relink, 3);
    EXPECT_TRUE(import->isEnabled());
    EXPECT_EQ(relink.txt(0)->text(), QString::number(samples::playerId(3)));
    EXPECT_EQ(relink.txt(1)->text(), "-1");
    EXPECT_EQ(relink.txt(2)->text(), QString::number(samples::playerHair(3)));

    QTest::keyClick(relink.list(), Qt::Key_Down);
    // pickedEntry is the record number in the file, here 4 after one Down from row 3.
    EXPECT_EQ(relink.pickedEntry(), 4);
    EXPECT_EQ(relink.txt(2)->text(), "-1") << "record 4 has hair -1";
}

TEST_F(RelinkWindowTest, ImportFillsTheLegendBoxesHidesTheWindowAndWritesNoFile) {
    auto& main = start();
    main.show();
    const auto before = readBytes(files.bl);
    auto& relink = openRelink();
    pickRow(relink, 1000);
    relink.findChild<QPushButton*>("cmd_Import")->click();

    EXPECT_EQ(text(24), QString::number(samples::playerId(1000)));
    EXPECT_EQ(text(23), QString::number(samples::playerFace(1000)));
    EXPECT_EQ(text(25), QString::number(samples::playerHair(1000)));
    EXPECT_EQ(main.legendRecord().ID(), samples::playerId(1000));
    EXPECT_EQ(main.legendRecord().Face(), samples::playerFace(1000));
    EXPECT_EQ(main.legendRecord().Hair(), samples::playerHair(1000));
    ASSERT_EQ(platform.messages.size(), 1);
    // The message ends with the name decoded through the code page, so an empty name gives "Import
    // Face - ".
    EXPECT_EQ(platform.messages.first().text, "Import Face - " + fromCodePage(samples::playerName(1000)));
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::None);
    EXPECT_FALSE(relink.isVisible());
    // Import touches only the boxes and the record; the BL file is byte for byte the same.
    EXPECT_EQ(readBytes(files.bl), before);
}

TEST_F(RelinkWindowTest, ShownAgainWithoutReadingUntilTheUserClosesIt) {
    start().show();
    auto* first = &openRelink();
    pickRow(*first, 13); // an empty name still imports
    first->findChild<QPushButton*>("cmd_Import")->click();
    EXPECT_EQ(platform.messages.last().text, "Import Face - ");
    EXPECT_EQ(text(24), QString::number(samples::playerId(13)));

    // Change EDIT.bin on disk: a hidden window does not read it again.
    auto bytes = readBytes(files.edit);
    // Rewrites 46 bytes of EDIT.bin with "Renamed" and NULs. The fresh window later shows them in
    // its first line, while the hidden one keeps the old name.
    std::fill_n(bytes.begin() + 466, 46, std::uint8_t{0});
    std::copy_n("Renamed", 7, bytes.begin() + 466);
    writeBytes(files.edit, bytes);

    auto* again = &openRelink();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(line(*again, 0), fromCodePage(samples::playerName(0)));
    EXPECT_EQ(again->list()->selectionModel()->selectedRows().value(0).row(), 13);

    QPointer<RelinkWindow> watch = again;
    again->close();
    // Deletion after close is deferred, so the pending DeferredDelete events are delivered before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    auto& fresh = openRelink();
    EXPECT_EQ(line(fresh, 0), "Renamed");
    EXPECT_FALSE(fresh.findChild<QPushButton*>("cmd_Import")->isEnabled());
}

TEST_F(RelinkWindowTest, MissingEditDataLeavesTheListEmptyWithoutAMessage) {
    std::filesystem::remove(files.edit);
    start().show();
    auto& relink = openRelink();
    EXPECT_EQ(relink.list()->model()->rowCount(), 0);
    EXPECT_TRUE(platform.messages.isEmpty());
    // The location box still names the missing path.
    EXPECT_EQ(relink.findChild<QLineEdit*>("Text1")->text(), qPath(files.edit));
}

TEST_F(RelinkWindowTest, TheFilterNarrowsByNameIgnoringCaseAndAccents) {
    start().show();
    auto& relink = openRelink();
    QTest::keyClicks(relink.filterBox(), "JOSE");
    ASSERT_GE(relink.list()->model()->rowCount(), 1);
    EXPECT_EQ(line(relink, 0), QString::fromUtf8("Jos\u00e9 Ulvasco"));
    pickRow(relink, 0);
    // Filtered row 0 maps back to record 7 in the file.
    EXPECT_EQ(relink.pickedEntry(), 7);
    EXPECT_EQ(relink.txt(1)->text(), QString::number(samples::playerFace(7)));

    relink.txt(1)->setText("321"); // typed over the pick
    // Backspace refilters to "JOS"; both the pick and the typed 321 survive it.
    QTest::keyClick(relink.filterBox(), Qt::Key_Backspace);
    EXPECT_EQ(relink.pickedEntry(), 7);
    EXPECT_EQ(relink.txt(1)->text(), "321") << "filtering keeps what the user typed";

    relink.filterBox()->clear();
    relink.filterBox()->setText(QString::fromUtf8("\u00f3rv"));
    const int matches = relink.list()->model()->rowCount();
    int expected = 0;
    for (int k = 0; k < 10160; ++k)
        expected += QString::fromStdString(samples::playerName(k)).contains("Orvane");
    EXPECT_EQ(matches, expected);

    relink.filterBox()->clear();
    EXPECT_EQ(relink.list()->model()->rowCount(), 10160);
    EXPECT_EQ(relink.list()->selectionModel()->selectedRows().value(0).row(), 7) << "the pick is kept";
    EXPECT_EQ(relink.txt(1)->text(), "321");
    // foldedText lowercases and strips diacritics; the filter compares these folded forms.
    EXPECT_EQ(foldedText(QString::fromUtf8("\u00c9MILE Na\u00efve")), "emile naive");
}

} // namespace
} // namespace velmora::test
