// The found save folders as a player meets them: a home with a Wine prefix and a plain Documents folder, the real
// message box and the real offer, each read for a while and answered with keys through the window system.
#include "Person.h"
#include "SampleSaves.h"
#include "TempDir.h"
#include "WindowFixture.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QTreeWidget>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

// Waits for the offer to finish looking, reads its rows for a while, then presses `keys` on it one by one.
class OfferReader {
public:
    explicit OfferReader(QList<Qt::Key> keys)
        : m_keys(std::move(keys)) {
        m_eyes.setInterval(50);
        QObject::connect(&m_eyes, &QTimer::timeout, &m_eyes, [this] { look(); });
        m_eyes.start();
    }

    QList<QStringList> rows; // folder, what it holds; as first shown
    int offers = 0;

private:
    void look() {
        FolderOfferDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<FolderOfferDialog*>(widget); shown && shown->isVisible())
                dialog = shown;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            offers += dialog != nullptr;
            m_since.invalidate();
        }
        if (!dialog || dialog->searching())
            return;
        if (!m_since.isValid()) {
            m_since.start();
            const auto* list = dialog->findChild<QTreeWidget*>("lstFolders");
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                rows << QStringList{list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1),
                                    list->topLevelItem(i)->text(2)};
        }
        if (m_since.elapsed() < 600 || m_keys.isEmpty())
            return;
        QTest::keyClick(dialog->windowHandle(), m_keys.takeFirst());
        m_since.start();
    }

    QList<Qt::Key> m_keys;
    QTimer m_eyes;
    QPointer<FolderOfferDialog> m_dialog;
    QElapsedTimer m_since;
};

class FolderOfferTest : public ::testing::Test {
protected:
    TempDir home;
    std::filesystem::path wineSaves = home / ".wine/drive_c/users/player/Documents/Kickabout Saves";
    std::filesystem::path plainSaves = home / "Documents/Old Options";
    samples::SampleFolder files = samples::writeSampleSaves(wineSaves);
    DesktopPlatform platform;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        std::filesystem::create_directories(plainSaves);
        std::filesystem::copy_file(files.option, plainSaves / "OPTION.bin");
        platform.places = {qPath(home.path()), {qPath(home / "Documents")}, {}, {}};
    }

    void startShown() {
        window = std::make_unique<MainWindow>(platform);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    [[nodiscard]] QString saveFolderBox() const { return window->control<QLineEdit>("Lokalizacja_Save")->text(); }
};

TEST_F(FolderOfferTest, AFirstStartOffersTheFoundFoldersBestFirstAndEnterOpensTheChosenOne) {
    Person person;
    OfferReader reader({Qt::Key_Return});
    startShown();
    const QString expected = QDir::toNativeSeparators(qPath(wineSaves));
    QTRY_COMPARE_WITH_TIMEOUT(saveFolderBox(), expected, 20000);

    EXPECT_EQ(person.read, QStringList{"Not File OPTION.bin"}) << "the message comes first, as it always has";
    EXPECT_TRUE(person.stuck.isEmpty()) << person.stuck.join('\n').toStdString();
    EXPECT_EQ(reader.offers, 1);
    ASSERT_EQ(reader.rows.size(), 2);
    EXPECT_EQ(reader.rows[0],
              (QStringList{expected, "Wine ~/.wine", "Master League: 1, Become a Legend: 1, edit data"}));
    EXPECT_EQ(reader.rows[1], (QStringList{QDir::toNativeSeparators(qPath(plainSaves)), "Documents", "options only"}));
    EXPECT_EQ(platform.settings.value("Velmora"), expected);
    EXPECT_TRUE(window->optionRecord().Loaded());
}

TEST_F(FolderOfferTest, BrowseFolderOffersThemAgainAndEscapeChangesNothing) {
    platform.settings.insert("Velmora", qPath(plainSaves));
    startShown();
    OfferReader reader({Qt::Key_Down, Qt::Key_Escape});
    QTest::keyClick(window->windowHandle(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(reader.offers == 1 && !QApplication::activeModalWidget(), 20000);

    EXPECT_EQ(reader.rows.size(), 2);
    EXPECT_EQ(saveFolderBox(), qPath(plainSaves));
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(plainSaves));
    EXPECT_EQ(platform.settings.size(), 1) << "nothing is picked without the player";
}

// With nothing found the offer says so and its Browse button is the one Enter presses.
TEST_F(FolderOfferTest, NothingFoundLeadsToTheFolderPicker) {
    platform.places = {qPath(home / "empty"), {}, {}, {}};
    FolderOfferDialog dialog(platform.places, platform, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    QTest::qWait(300);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(dialog.answer().answer, FolderOffer::Answer::Browse);
    EXPECT_TRUE(dialog.answer().folder.isEmpty());
}

// The player adds a folder of their own: it is searched at once, chosen, kept in the settings; one holding no save
// folder is listed last with the reason and cannot be used; Remove Folder takes an added folder away.
TEST_F(FolderOfferTest, AddFolderSearchesThePickedFolderAndRemoveFolderTakesItAway) {
    const auto elsewhere = home / "Elsewhere";
    samples::writeSampleSaves(elsewhere / "Kept Saves");
    std::filesystem::create_directories(home / "Empty");
    FolderOfferDialog dialog(platform.places, platform, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QTreeWidget*>("lstFolders");
    auto* use = dialog.findChild<QPushButton*>("cmd_Use");
    auto* remove = dialog.findChild<QPushButton*>("cmd_RemoveFolder");
    const auto rows = [list] {
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1) + " | " +
                         list->topLevelItem(i)->text(2);
        return shown;
    };
    const auto pressAsAPerson = [&dialog](const char* button) {
        QTest::qWait(400);
        clickAsAPerson(dialog.findChild<QPushButton*>(button));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    ASSERT_EQ(rows().size(), 2);

    platform.folderToChoose = qPath(home / "Empty");
    pressAsAPerson("cmd_AddFolder");
    platform.folderToChoose = qPath(elsewhere);
    pressAsAPerson("cmd_AddFolder");
    const QString keptShown = QDir::toNativeSeparators(qPath(elsewhere / "Kept Saves"));
    ASSERT_EQ(rows().size(), 4) << rows().join('\n').toStdString();
    EXPECT_EQ(rows()[0], keptShown + " | Added by you | Master League: 1, Become a Legend: 1, edit data");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "the folder just added is chosen";
    EXPECT_TRUE(use->isEnabled() && remove->isEnabled());
    const QString emptyShown = QDir::toNativeSeparators(qPath(home / "Empty"));
    EXPECT_EQ(rows()[3], emptyShown + " | Added by you | Cannot be opened: no save folder was found in it");
    EXPECT_EQ(addedFoldersFrom(platform.settings.value("AddedFolders")),
              (QStringList{emptyShown, QDir::toNativeSeparators(qPath(elsewhere))}));

    QTest::keyClick(dialog.windowHandle(), Qt::Key_End);
    EXPECT_FALSE(use->isEnabled()) << "a folder that cannot be opened cannot be used";
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    pressAsAPerson("cmd_RemoveFolder");
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(addedFoldersFrom(platform.settings.value("AddedFolders")),
              QStringList{QDir::toNativeSeparators(qPath(elsewhere))});
}

// An added folder the settings cannot keep is still searched now, and the player is told that it is not kept and
// why.
TEST_F(FolderOfferTest, AnAddedFolderTheSettingsCannotKeepIsSearchedAndThePlayerToldWhy) {
    const auto elsewhere = home / "Elsewhere";
    samples::writeSampleSaves(elsewhere / "Kept Saves");
    platform.settingsFailure = Problem{"/home/player/.config/Kordavin.conf", "No space left on device"};
    Person person(std::chrono::milliseconds(300));
    FolderOfferDialog dialog(platform.places, platform, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    auto* list = dialog.findChild<QTreeWidget*>("lstFolders");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    platform.folderToChoose = qPath(elsewhere);
    QTest::qWait(400);
    clickAsAPerson(dialog.findChild<QPushButton*>("cmd_AddFolder"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    EXPECT_EQ(person.read, QStringList{"This choice is not kept for the next start: the settings cannot be stored.\n"
                                       "/home/player/.config/Kordavin.conf: No space left on device."});
    EXPECT_TRUE(person.stuck.isEmpty()) << person.stuck.join('\n').toStdString();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QDir::toNativeSeparators(qPath(elsewhere / "Kept Saves")));
    EXPECT_FALSE(platform.settings.contains("AddedFolders"));
}

#ifndef _WIN32 // launchers as Linux keeps them
// The launchers' games are offered with their launcher and game; a launcher's malformed file, a pipe where a
// prefix should be and a loop of links change nothing in the offer and hold nothing up.
TEST_F(FolderOfferTest, LaunchersGamesAreOfferedByNameAndTheirDecoysHoldNothingUp) {
    const auto prefix = home / "Games" / "Custom Prefix";
    const auto lutrisSaves = prefix / "drive_c/users/player/Documents/Cup Saves";
    samples::writeSampleSaves(lutrisSaves);
    writeTextFile(home / ".config/lutris/games/night-cup-1700000000.yml", "game:\n  prefix: " + prefix.string() + "\n");
    writeTextFile(home / ".config/lutris/games/broken-1.yml", "game:\n  prefix: \"/never closed\n");
    ASSERT_EQ(::mkfifo((home / "pipe").c_str(), 0600), 0);
    writeTextFile(home / ".config/heroic/GamesConfig/p.json",
                  R"({"p": {"winePrefix": ")" + (home / "pipe").string() + R"("}})");
    std::filesystem::create_directory_symlink(lutrisSaves.parent_path(), lutrisSaves / "loop");

    FolderOfferDialog dialog(platform.places, platform, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.searching(), 20000);
    const auto* list = dialog.findChild<QTreeWidget*>("lstFolders");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
    rows.sort(); // the two folders with saves are ordered by their files' times, a few milliseconds apart
    QStringList expected{qPath(lutrisSaves) + " | Lutris: night-cup", qPath(wineSaves) + " | Wine ~/.wine",
                         qPath(plainSaves) + " | Documents"};
    expected.sort();
    EXPECT_EQ(rows, expected);
}
#endif

} // namespace
} // namespace velmora::test
