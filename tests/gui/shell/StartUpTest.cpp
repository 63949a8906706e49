/*
 * Drives the main window's start-up through WindowFixture. Each test seeds the fake platform's
 * settings, folder offers, answers and files, calls start(), then checks the boxes, the frames'
 * enabled state, the messages and what was stored. The fake platform records every message,
 * question, folder offer and picker start folder, so a test can check both what the window showed
 * and in what order. Folder offers are made from the event loop, so tests that look at them call
 * processEvents after start(). The POSIX-only tests change file modes, make a pipe and, when run
 * as root, act as the user nobody.
 */
#ifndef _WIN32
#include "ActingAsNobody.h"
#endif
#include "Bytes.h"
#include "Person.h"
#include "WindowFixture.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/shell/InstructionWindow.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

// Helpers that read and drive the window by object name; each needs start() to have built
// `window`, since they dereference it and the found child directly.
class StartUpTest : public WindowFixture {
protected:
    [[nodiscard]] bool tabsAvailable() const { return window->control<QTabWidget>("SSTab")->isEnabled(); }
    // Folds every listed frame and Zapisz_and_CRC with &&, so one disabled control is enough to
    // return false.
    [[nodiscard]] bool optionFramesOn() const {
        bool on = true;
        for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Zapisz_and_CRC"})
            on = on && window->control<QWidget>(name)->isEnabled();
        return on;
    }
    // Fires the menu action as a click on its entry would; the action name must exist.
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
};

// With no stored folder the folder boxes show the "Change..." placeholder, and the option path is
// built from that placeholder, giving "Change.../OPTION.bin" in native separators.
TEST_F(StartUpTest, FirstRunShowsTheMissingOptionFileOnceAndKeepsTheTabsAvailable) {
    start();
    EXPECT_EQ(platform.messageTexts(), QStringList{"Not File OPTION.bin"});
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::Critical);
    EXPECT_EQ(boxText("Lokalizacja_Save"), "Change...");
    EXPECT_EQ(boxText("Lokalizacja_ML"), "Change...");
    EXPECT_EQ(boxText("Lokalizacja_BL"), "Change...");
    EXPECT_EQ(boxText("Spd_Zapis_txt"), QDir::toNativeSeparators("Change.../OPTION.bin"));
    EXPECT_TRUE(tabsAvailable());
    EXPECT_FALSE(optionFramesOn());
    EXPECT_TRUE(platform.settings.isEmpty()) << "nothing is stored at start-up";
}

// A first start offers the found folders once the window is up, after the message; a picked folder is opened
// and stored. A start with a stored folder offers nothing.
TEST_F(StartUpTest, AFirstStartOffersTheFoundFoldersAndOpensThePickedOne) {
    // Holds how many offers had been made when the message appeared; -1 means no message was
    // shown, and 0 shows the message came before any offer.
    int offeredByTheMessage = -1;
    platform.onMessage = [&](const FakePlatform::Message&) { offeredByTheMessage = platform.foldersOffered; };
    // One queued answer: the saves folder is picked.
    platform.folderOffers << FolderOffer{FolderOffer::Answer::Picked, qPath(dir / "saves")};
    start();
    EXPECT_EQ(platform.foldersOffered, 0) << "not before the window is up";
    // The first start's folder offer is made here, from the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(offeredByTheMessage, 0);
    EXPECT_EQ(platform.foldersOffered, 1);
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(dir / "saves"));
    // Box 11 showing 123456 shows the picked folder's OPTION.bin was read.
    EXPECT_EQ(text(11), "123456");
    EXPECT_TRUE(optionFramesOn());
    EXPECT_TRUE(platform.dialogTitles.isEmpty()) << "no picker after a pick";

    // A second start reads the folder stored by the first, so no offer is made and the count stays
    // at 1.
    window.reset();
    start();
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.foldersOffered, 1) << "a stored folder is not offered again";
}

// Browse opens the desktop's picker in the folder chosen in the offer; Cancel opens nothing and stores nothing.
TEST_F(StartUpTest, TheOfferLeadsToThePickerInTheChosenFolderOrToNothing) {
    start();
    // The first start's offer runs with no answer queued and opens nothing.
    QCoreApplication::processEvents();
    platform.folderOffers << FolderOffer{FolderOffer::Answer::Browse, qPath(dir / "saves")};
    // The picker answers with an empty string, so this Browse stores no folder.
    platform.folderAnswers << QString();
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(platform.dialogStartFolders, QStringList{qPath(dir / "saves")});

    // A default FolderOffer is the Cancel case: no picker opens, so one start folder is still
    // recorded.
    platform.folderOffers << FolderOffer{};
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(platform.dialogStartFolders.size(), 1);
    // Three offers: the start's, the Browse one and the cancelled one.
    EXPECT_EQ(platform.foldersOffered, 3);
    EXPECT_TRUE(platform.settings.isEmpty());
    EXPECT_EQ(boxText("Lokalizacja_Save"), "Change...");
}

// A tab with no file says so in place of values that are in no file, and offers the saves of its kind that the
// chosen folder holds: one click opens one.
TEST_F(StartUpTest, AChosenFolderOffersItsSavesOnTheTabsWithoutAFile) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents(); // the first start's offer, cancelled
    NoFilePanel* league = window->mlTab().noFilePanel();
    ASSERT_NE(league, nullptr);
    // Index 1 is the Master League tab, whose no-file panel takes the place of its frames.
    window->ui().tabs->setCurrentIndex(1);
    EXPECT_TRUE(league->isVisible());
    EXPECT_FALSE(window->control<QWidget>("Frame9")->isVisible()) << "no Money that is in no file";
    EXPECT_EQ(league->findChild<QLabel*>("lblNoFile")->text(), "No Master League save is open.");

    // A second save beside ML01.bin, so the panel lists two paths, ML01 then ML02.
    std::filesystem::copy_file(files.ml, dir / "saves" / "ML02.bin");
    platform.folderOffers << FolderOffer{FolderOffer::Answer::Picked, qPath(dir / "saves")};
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(league->offered(), (QStringList{qPath(dir / "saves" / "ML01.bin"), qPath(dir / "saves" / "ML02.bin")}));
    // The Legend panel offers the one save of its kind in the same folder.
    EXPECT_EQ(window->legendTab().noFilePanel()->offered(), QStringList{qPath(files.bl)});

    // Each offered save has a button named "cmd_Open_" followed by its file name.
    auto* first = league->findChild<QPushButton*>("cmd_Open_ML01.bin");
    ASSERT_NE(first, nullptr);
    QTest::qWait(300); // a person reads the offer before clicking
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "Open ML01.bin");
    // The click opens the save: the panel hides, Frame9 shows, and the path goes both into the box
    // and into the VelmoraML setting.
    clickAsAPerson(first);
    EXPECT_FALSE(league->isVisible());
    EXPECT_TRUE(window->control<QWidget>("Frame9")->isVisible());
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(files.ml));
    EXPECT_EQ(platform.settings.value("VelmoraML"), qPath(files.ml));
    EXPECT_EQ(text(txtOf(RecordKind::ML, "Money")), "1234567.8912");
    window->ui().tabs->setCurrentIndex(2);
    EXPECT_TRUE(window->legendTab().noFilePanel()->isVisible()) << "the other tab still has no file";
}

#ifndef _WIN32 // permissions and other users are POSIX
// A save of the folder that cannot be read is offered greyed, with the system's reason; one that stops being
// readable after it was offered says why when it is clicked. Neither is opened or stored.
TEST_F(StartUpTest, ASaveThatCannotBeReadIsOfferedGreyedWithTheReason) {
    // Root reads files whatever their mode, so as root the test acts as the user nobody and skips
    // when no such user exists.
    const bool asNobody = runningAsRoot();
    if (asNobody && !ActingAsNobody::nobody())
        GTEST_SKIP() << "needs a user nobody to act as another user";
    std::filesystem::copy_file(files.ml, dir / "saves" / "ML02.bin");
    // ML01.bin gets mode 0 so it cannot be read; the test folder gets 0755 so another user can
    // still list it.
    ASSERT_EQ(::chmod(files.ml.c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    // Yields null when not root, so resetting or reassigning `nobody` then changes nothing.
    const auto actAsAnotherUser = [asNobody] { return asNobody ? std::make_unique<ActingAsNobody>() : nullptr; };
    auto nobody = actAsAnotherUser();
    // A stored folder, so the start lists its saves on the tab without making a folder offer.
    platform.settings.insert("Velmora", qPath(dir / "saves"));
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->ui().tabs->setCurrentIndex(1);
    NoFilePanel* league = window->mlTab().noFilePanel();
    auto* first = league->findChild<QPushButton*>("cmd_Open_ML01.bin");
    auto* second = league->findChild<QPushButton*>("cmd_Open_ML02.bin");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isEnabled());
    const auto* firstWhy = league->findChild<QLabel*>("lblWhy_ML01.bin");
    const auto* secondWhy = league->findChild<QLabel*>("lblWhy_ML02.bin");
    ASSERT_TRUE(firstWhy && secondWhy) << "no reason beside the saves";
    EXPECT_TRUE(firstWhy->isVisible());
    EXPECT_EQ(firstWhy->text(), "Cannot be read: Permission denied");
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(secondWhy->isVisible());

    // Back to the test's own user to take ML02's permissions away after it was offered, then the
    // other user again for the click.
    nobody.reset();
    ASSERT_EQ(::chmod((dir / "saves" / "ML02.bin").c_str(), 0), 0);
    nobody = actAsAnotherUser();
    QTest::qWait(300); // a person reads the offer before clicking
    clickAsAPerson(second);
    nobody.reset();
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(secondWhy->text(), "Cannot be read: Permission denied");
    EXPECT_TRUE(league->isVisible());
    EXPECT_EQ(boxText("Lokalizacja_ML"), "Change...");
    EXPECT_FALSE(platform.settings.contains("VelmoraML")) << "nothing is stored";
    EXPECT_TRUE(platform.messages.isEmpty()) << platform.messageTexts().join('\n').toStdString();
}
#endif

#ifndef _WIN32 // pipes, devices and other users are POSIX
// A pipe or a device would hold the start for ever, a huge file would be read whole to take its identity: each
// is named with its reason, nothing is read from it, and the window opens.
TEST_F(StartUpTest, StoredSavesThatArePipesDevicesOrHugeAreNamedAndTheWindowStillOpens) {
    // Sample locations stored, then OPTION.bin replaced by a named pipe, the ML location pointed
    // at /dev/zero, and the BL save grown sparse.
    storeSampleLocations();
    std::filesystem::remove(files.option);
    ASSERT_EQ(::mkfifo(files.option.c_str(), 0644), 0);
    platform.settings.insert("VelmoraML", "/dev/zero");
    std::filesystem::resize_file(files.bl, std::uintmax_t{20} << 30); // sparse: 20 GiB on paper
    start();
    // Worked numbers: 20 << 30 is 21474836480 bytes, and the limit 67108864 is 64 << 20.
    EXPECT_EQ(platform.messageTexts(),
              (QStringList{"Cannot open " + qPath(files.option) + ": it is not a regular file.",
                           "Cannot open /dev/zero: it is not a regular file.",
                           "Cannot open " + qPath(files.bl) +
                               ": it holds 21474836480 bytes, far more than a file of its kind (at most 67108864)."}));
    EXPECT_FALSE(window->optionRecord().Loaded());
    EXPECT_FALSE(window->legendRecord().Loaded());
    // The pipe is still in place after the start.
    EXPECT_TRUE(std::filesystem::is_fifo(files.option));
}
#endif

// All three tabs load from the stored locations, shown by boxes 11, 14 and 24 holding the samples'
// values.
TEST_F(StartUpTest, StoredLocationsBringTheThreeTabsBackWithoutAMessage) {
    storeSampleLocations();
    start();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(optionFramesOn());
    EXPECT_EQ(text(11), "123456");
    EXPECT_EQ(text(14), "1234567.8912");
    EXPECT_EQ(text(24), "42");
    EXPECT_TRUE(window->optionRecord().Loaded());
    EXPECT_TRUE(window->mlRecord().Loaded());
    EXPECT_TRUE(window->legendRecord().Loaded());
}

TEST_F(StartUpTest, MissingSavesOfTheOtherTabsAreSilent) {
    storeSampleLocations();
    // Both other tabs point into a missing folder; the start stays silent and box 14 shows 9999999
    // instead of the sample's Money.
    platform.settings.insert("VelmoraML", qPath(dir / "gone" / "ML01.bin"));
    platform.settings.insert("VelmoraBL", qPath(dir / "gone" / "BL01.bin"));
    start();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(text(14), "9999999");
    EXPECT_FALSE(window->mlRecord().Loaded());
}

// An empty stored folder still builds the path "/OPTION.bin"; the tabs go off while the menu bar
// and the folder box stay usable, so a folder can still be chosen.
TEST_F(StartUpTest, EmptyStoredFolderMakesTheTabsUnavailable) {
    platform.settings.insert("Velmora", "");
    start();
    EXPECT_FALSE(tabsAvailable());
    EXPECT_EQ(boxText("Spd_Zapis_txt"), QDir::toNativeSeparators("/OPTION.bin"));
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(window->control<QLineEdit>("Lokalizacja_Save")->isEnabled());
}

// The stored trailing '/' is kept and the native separator is added after it, so on Windows the
// path holds "/\\" before OPTION.bin.
TEST_F(StartUpTest, FolderEndingInASeparatorIsUsedUnchanged) {
    platform.settings.insert("Velmora", qPath(dir / "saves") + "/");
    start();
    EXPECT_EQ(boxText("Spd_Zapis_txt"), qPath(dir / "saves") + "/" + QDir::separator() + "OPTION.bin");
    EXPECT_TRUE(platform.messages.isEmpty()) << "a doubled separator still names the file";
    EXPECT_TRUE(window->optionRecord().Loaded());
}

TEST_F(StartUpTest, BrowseFolderStoresTheChoiceAndOpensItsOptionFile) {
    start();
    // The first run's message is cleared so the checks below see only what Browse shows.
    platform.messages.clear();
    // The next picker answers with the saves folder.
    platform.browseTo(qPath(dir / "saves"));
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(dir / "saves"));
    EXPECT_EQ(boxText("Spd_Zapis_txt"), qPath(dir / "saves") + QDir::separator() + "OPTION.bin");
    EXPECT_TRUE(optionFramesOn());
    EXPECT_EQ(text(11), "123456");
    EXPECT_TRUE(platform.messages.isEmpty());

    // A folder without OPTION.bin: the message, and the option tab switched off.
    platform.browseTo(qPath(dir.path()));
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(platform.messageTexts(), QStringList{"Not File OPTION.bin"});
    EXPECT_FALSE(optionFramesOn());
    // Unlike an empty stored folder, a folder without OPTION.bin leaves the tabs available.
    EXPECT_TRUE(tabsAvailable());
}

TEST_F(StartUpTest, CancellingTheFolderBrowserChangesNothing) {
    storeSampleLocations();
    start();
    // GP set to 1 in the record, so a reopened option file would show as a changed GP.
    window->optionRecord().setGP(1);
    // An empty picker answer is a cancel.
    platform.browseTo("");
    trigger("mnu_Szukaj_Folderu");
    EXPECT_EQ(boxText("Lokalizacja_Save"), qPath(dir / "saves"));
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(dir / "saves"));
    EXPECT_EQ(boxText("Spd_Zapis_txt"), qPath(dir / "saves") + QDir::separator() + "OPTION.bin");
    EXPECT_TRUE(tabsAvailable());
    EXPECT_EQ(window->optionRecord().GP(), 1) << "the option file is not reopened";
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(StartUpTest, TypingAFolderChangesNothingUntilTheNextBrowse) {
    storeSampleLocations();
    start();
    // Clearing the folder box by hand leaves the tabs, the option path and the stored folder as
    // they were.
    window->control<QLineEdit>("Lokalizacja_Save")->setText("");
    EXPECT_TRUE(tabsAvailable());
    EXPECT_EQ(boxText("Spd_Zapis_txt"), qPath(dir / "saves") + QDir::separator() + "OPTION.bin");
    EXPECT_EQ(platform.settings.value("Velmora"), qPath(dir / "saves"));
}

TEST_F(StartUpTest, SecondaryWindowsExistOnceAndCloseWithTheMainWindow) {
    storeSampleLocations();
    start();
    window->show();
    trigger("Instruction");
    auto* help = window->instructionWindow();
    // A second trigger shows the same InstructionWindow rather than a new one.
    trigger("Instruction");
    EXPECT_EQ(window->instructionWindow(), help);
    EXPECT_TRUE(help->isVisible());

    window->control<QPushButton>("cmd_Relink")->click();
    // QPointer turns null if the relink window is deleted, so the checks after close stay valid.
    QPointer<RelinkWindow> relink = window->legendTab().relinkWindow();
    window->control<QPushButton>("cmd_Relink")->click();
    EXPECT_EQ(window->legendTab().relinkWindow(), relink.data());
    EXPECT_TRUE(relink->isVisible());

    QPointer<InstructionWindow> helpWatch = help;
    window->close();
    // Runs the pending deferred deletes now, so windows deleted along with the main window read as
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(relink.isNull() || !relink->isVisible());
    EXPECT_TRUE(helpWatch.isNull() || !helpWatch->isVisible());
}

TEST_F(StartUpTest, CopyrightShowsTheAuthorNoticeWithoutIcon) {
    start();
    platform.messages.clear();
    trigger("Copyright");
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.first().text.contains("Kordavin Tools"));
    EXPECT_EQ(platform.messages.first().icon, MessageIcon::None);
}

} // namespace
} // namespace velmora::test
