/*
 * Checks the keyboard behaviour of the main window and its child windows by sending key events
 * through the window system. It covers the key shown on each menu command and the Export and
 * Import keys that follow the tab in front. It also covers tab switching from any control, Alt and
 * F10 menu access, Save and Open acting on the front tab, and opening, using and closing the
 * Restore and Instruction windows by key. The platform object answers dialogs from queued answers
 * in order and records each question asked. The last fixture stores only the save folder, so no
 * save is open on any tab.
 */
#include "Bytes.h"
#include "WindowFixture.h"
#include "gui/SaveProgress.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/AltKeys.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace velmora::test {
namespace {

class KeysTest : public ActiveWindowFixture {};

TEST_F(KeysTest, EveryCommandShowsItsKeyBesideItsUnchangedCaption) {
    // Each caption is compared without its Alt marker, so moving the underlined letter does not
    // break the check.
    const struct {
        const char* action;
        const char* caption;
        QKeySequence key;
    } commands[] = {
        {"mnu_Open", "Open...", QKeySequence::Open},
        {"mnu_Save", "Save", QKeySequence::Save},
        {"mnu_Szukaj_Folderu", "Browse Folder", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {"mnu_Restore_Backup", "Restore Backup...", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"Instruction", "Instruction", QKeySequence::HelpContents},
        {"mnu_Exit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& command : commands) {
        QAction* entry = action(command.action);
        ASSERT_NE(entry, nullptr) << command.action;
        EXPECT_EQ(withoutAltMarker(entry->text()), command.caption);
        EXPECT_EQ(entry->shortcut(), command.key) << command.action;
    }
}

// Revert to Saved, Export and Import have keys: each clashes with no other command's, on any tab, nor with a key
// a box keeps for its editing (Ctrl+E moves to a line's end on Linux). Export and Import act on the tab in front, and
// show their keys beside its entries.
TEST_F(KeysTest, RevertExportAndImportHaveKeysOfTheirOwn) {
    const QKeySequence revert(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    const QKeySequence exportKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    const QKeySequence importKey(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    EXPECT_EQ(action("mnu_Revert")->shortcut(), revert);
    // A line edit accepts a ShortcutOverride for keys it handles itself, which would keep that key
    // from the window's command; the Atack box serves as the probe.
    QLineEdit* box = window->txt(txtOf(RecordKind::Legend, "Atack"));  // Undo and Redo there are the tab's
    const char* const cards[] = {"Options", "MasterLeague", "Player"}; // by tab
    // The keys move with the front tab, so each of the three tabs is put in front in turn.
    for (int front = 0; front < 3; ++front) {
        window->ui().tabs->setCurrentIndex(front);
        for (int tab = 0; tab < 3; ++tab) {
            const bool inFront = tab == front;
            EXPECT_EQ(action(qPrintable(QStringLiteral("mnu_Export_%1").arg(cards[tab])))->shortcut(),
                      inFront ? exportKey : QKeySequence())
                << cards[tab] << " with tab " << front << " in front";
            EXPECT_EQ(action(qPrintable(QStringLiteral("mnu_Import_%1").arg(cards[tab])))->shortcut(),
                      inFront ? importKey : QKeySequence())
                << cards[tab];
        }
        // Reset for each front tab, since which actions hold the Export and Import keys changes
        // with it.
        QHash<QString, QString> taken;
        for (const QAction* command : window->findChildren<QAction*>())
            for (const QKeySequence& key : command->shortcuts()) {
                EXPECT_FALSE(taken.contains(key.toString()))
                    << key.toString().toStdString() << ": " << command->objectName().toStdString() << " and "
                    << taken.value(key.toString()).toStdString();
                taken.insert(key.toString(), command->objectName());
                // Only the first combination of each sequence is probed.
                const QKeyCombination combination = key[0];
                QKeyEvent probe(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
                // Starts unaccepted so that an accept can only come from the box.
                probe.setAccepted(false);
                QCoreApplication::sendEvent(box, &probe);
                EXPECT_FALSE(probe.isAccepted()) << key.toString().toStdString() << " is a box's own key";
            }
    }

    // Through the window system, on the legend's tab: export, import, revert.
    window->ui().tabs->setCurrentIndex(2);
    // Export writes to the path given by the queued save-file answer.
    const QString card = qPath(dir / "legend.velmora-player.json");
    platform.saveFileAnswers = {card};
    press(window.get(), exportKey);
    EXPECT_TRUE(QFileInfo::exists(card)) << "the player card";
    window->boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    platform.fileAnswers = {card};
    press(window.get(), importKey);
    // Import reads back the card written by Export, whose Atack was the saved 55, replacing the
    // typed 12.
    EXPECT_EQ(text(txtOf(RecordKind::Legend, "Atack")), "55") << "the card's value";
    window->boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    // Revert asks first; true confirms it, and afterward the window carries no modified mark.
    platform.confirmAnswers = {true};
    press(window.get(), revert);
    ASSERT_EQ(platform.questions.size(), 1);
    EXPECT_TRUE(platform.questions.first().contains("revert to the saved file"))
        << platform.questions.first().toStdString();
    EXPECT_EQ(text(txtOf(RecordKind::Legend, "Atack")), "55");
    EXPECT_FALSE(window->isWindowModified());
}

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp switch the tabs wherever the focus is, and change no value
// (a list took Ctrl+PageDown as its own PageDown and changed its entry). The focus goes into the page, which is
// named after its tab.
TEST_F(KeysTest, TabKeysSwitchTheTabsFromAnyControlAndChangeNoValue) {
    // The three tabs wrap around: Ctrl+PageUp from tab 0 reaches 2 and Ctrl+Tab from tab 2 reaches
    // 0. Shift with Backtab covers Shift+Tab as Qt usually reports it.
    const struct {
        int tab;
        const char* control;
        QKeySequence key;
        int switchedTo;
    } cases[] = {
        {1, "Combo4", QKeySequence(Qt::CTRL | Qt::Key_PageDown), 2},
        {1, "Combo4", QKeySequence(Qt::CTRL | Qt::Key_PageUp), 0},
        {0, "Combo2", QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {0, "Combo2", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), 2},
        {0, "Combo1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), 2},
        {2, "Lokalizacja_Save", QKeySequence(Qt::CTRL | Qt::Key_Tab), 0},
        {0, "Lokalizacja_Save", QKeySequence(Qt::CTRL | Qt::Key_PageUp), 2},
        {2, "txt_27", QKeySequence(Qt::CTRL | Qt::Key_PageDown), 0},
        {1, "txt_14", QKeySequence(Qt::CTRL | Qt::Key_PageUp), 0},
        {0, "Check1", QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
    };
    auto* tabs = window->ui().tabs;
    const auto lists = window->centralWidget()->findChildren<QComboBox*>();
    for (const auto& test : cases) {
        const std::string what = std::string(test.control) + " " + test.key.toString().toStdString();
        tabs->setCurrentIndex(test.tab);
        auto* control = window->control<QWidget>(test.control);
        control->setFocus();
        // Makes sure the focus really sits in the control, so each kind of control is tested as
        // the key's receiver.
        ASSERT_EQ(QApplication::focusWidget(), control) << what;
        QStringList entries;
        for (const QComboBox* list : lists)
            entries << list->currentText();

        press(window.get(), test.key);

        EXPECT_EQ(tabs->currentIndex(), test.switchedTo) << what;
        QStringList entriesAfter;
        for (const QComboBox* list : lists)
            entriesAfter << list->currentText();
        EXPECT_EQ(entriesAfter, entries) << what << ": no list changed its entry";
        EXPECT_FALSE(window->isWindowModified()) << what;
        // The focus must move into the new page rather than stay on the hidden control.
        EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget())) << what;
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(tabs->currentWidget());
        // The page's accessible name must equal its tab's caption.
        EXPECT_EQ(page->text(QAccessible::Name), tabs->tabText(tabs->currentIndex())) << what;
    }
}

// Alt with a menu's letter opens that menu, F10 the first one; Alt with a letter that opens nothing types nothing into
// the box that has the focus ("42m").
TEST_F(KeysTest, AltOpensAMenuByItsLetterF10TheFirstAndAnUnusedAltKeyTypesNothing) {
    window->ui().tabs->setCurrentIndex(2);
    QLineEdit* box = window->txt(txtOf(RecordKind::Legend, "ID"));
    box->setFocus();
    QStringList letters;
    // Collects each title's Alt letter so that a letter no menu uses can be found later.
    for (const QAction* title : window->menuBar()->actions())
        letters << altKeyOf(title->text());
    const auto altWith = [&](const QString& letter) {
        // The key code is the upper-case letter, as Qt reports letter keys, and the event text is
        // the letter itself.
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(letter.toUpper().at(0).unicode()), letter,
                            Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    const auto closeMenus = [&] {
        for (QMenu* menu : window->findChildren<QMenu*>())
            menu->hide();
        // Clears the bar's highlighted title so the next Alt starts from a closed bar.
        window->menuBar()->setActiveAction(nullptr);
        box->setFocus();
        QCoreApplication::processEvents();
    };
    for (QAction* title : window->menuBar()->actions()) {
        if (!title->menu())
            continue;
        altWith(altKeyOf(title->text()));
        EXPECT_TRUE(title->menu()->isVisible()) << withoutAltMarker(title->text()).toStdString();
        EXPECT_EQ(title->menu()->activeAction(), nullptr) << "the title is current, to be read before the entries";
        closeMenus();
    }
    press(window.get(), QKeySequence(Qt::Key_F10));
    EXPECT_TRUE(window->menuBar()->actions().constFirst()->menu()->isVisible()) << "F10";
    closeMenus();

    QString unused;
    // Takes the first letter from a to z that no menu title uses.
    for (char16_t letter = u'a'; letter <= u'z' && unused.isEmpty(); ++letter)
        if (!letters.contains(QString(QChar(letter))))
            unused = QChar(letter);
    ASSERT_FALSE(unused.isEmpty());
    const QString before = box->text();
    altWith(unused);
    // The ID box held 42, so a typed letter would have made it "42m".
    EXPECT_EQ(box->text(), before) << "Alt+" << unused.toStdString() << " typed into the box";
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(KeysTest, SaveAndOpenActOnTheTabInFront) {
    auto* tabs = window->ui().tabs;
    tabs->setCurrentIndex(2);
    const auto mlBefore = readBytes(files.ml);
    // Box 27 is the legend's Attack.
    window->boxes().set(27, "12"); // Attack
    window->boxes().set(txtOf(RecordKind::ML, "Money"), "1");
    press(window.get(), QKeySequence::Save);
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    // The typed 12 reaches the BL save's bytes through the Save the key triggered.
    EXPECT_EQ(readBytes(files.bl)[0x3082], 12);
    EXPECT_FALSE(window->legendTab().hasUnsavedChanges());
    EXPECT_EQ(readBytes(files.ml), mlBefore) << "only the tab in front is saved";
    EXPECT_TRUE(window->mlTab().hasUnsavedChanges());

    tabs->setCurrentIndex(1);
    const auto other = dir / "saves" / "ML02.bin";
    std::filesystem::copy_file(files.ml, other);
    platform.fileAnswers << qPath(other);
    // Open on the Master League tab first asks about the unsaved Money edit; Discard lets the open
    // go on.
    platform.saveAnswers << SaveAnswer::Discard; // the Money edit above
    press(window.get(), QKeySequence::Open);
    ASSERT_EQ(platform.questions.size(), 1);
    ASSERT_FALSE(platform.dialogTitles.isEmpty());
    EXPECT_EQ(platform.dialogTitles.last(), "Open ML");
    // The picker starts in the folder of the current ML save.
    EXPECT_EQ(QDir(platform.dialogStartFolders.last()), QDir(qPath(dir / "saves"))) << "opens where the save is";
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(other));

    tabs->setCurrentIndex(0);
    // An empty folder answer is a cancelled picker.
    platform.browseTo(QString()); // the person cancels the folder picker
    press(window.get(), QKeySequence::Open);
    // The queued folder answer was taken, which shows that Open used the folder picker.
    EXPECT_TRUE(platform.folderAnswers.isEmpty()) << "Open on the OPTION tab chooses the save folder";
    EXPECT_EQ(platform.dialogStartFolders.last(), boxText("Lokalizacja_Save")) << "opens in the save folder";
}

// A Save slow enough for its progress to show (as every Save is under Wine) hands the keys back to the window.
TEST_F(KeysTest, KeysReachTheWindowAgainAfterASaveWhoseProgressShowed) {
    // Each tool run first waits past SaveProgress::showAfterMs so that the progress window
    // appears, then runs the tool for real.
    platform.tool = [](const QString& program, const QStringList& arguments, const QString& workFolder, int timeout) {
        QTest::qWait(SaveProgress::showAfterMs + 100);
        return runToolProcess(program, arguments, workFolder, timeout);
    };
    window->ui().tabs->setCurrentIndex(2);
    window->boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    press(window.get(), QKeySequence::Save);
    ASSERT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});
    ASSERT_FALSE(window->legendTab().hasUnsavedChanges());

    // A key pressed after the progress has gone must reach the main window again.
    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_NE(window->restoreWindow(), nullptr) << "Ctrl+R reached the window";
    EXPECT_TRUE(window->restoreWindow()->isVisible());
}

// The Restore window opens with the newest backup chosen: Tab reaches Restore and Space asks to put it back.
TEST_F(KeysTest, RestoreWorksFromTheKeyboardAlone) {
    window->ui().tabs->setCurrentIndex(2);
    window->boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    // This Save makes the backup that the Restore window lists.
    press(window.get(), QKeySequence::Save);
    ASSERT_EQ(platform.messageTexts(), QStringList{"Save BL.bin"});

    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    RestoreWindow* restore = window->restoreWindow();
    ASSERT_NE(restore, nullptr);
    // Key presses need the Restore window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(restore));
    auto* button = restore->findChild<QPushButton*>("cmd_Restore");
    EXPECT_TRUE(button->isEnabled()) << "the one backup is chosen";
    // With a single backup, Down keeps it chosen.
    press(restore, QKeySequence(Qt::Key_Down));
    EXPECT_TRUE(button->isEnabled());
    // At most four Tab presses; the loop stops once Restore has the focus.
    for (int tab = 0; tab < 4 && QApplication::focusWidget() != button; ++tab)
        press(restore, QKeySequence(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), button) << "Restore is in the Tab order";
    press(restore, QKeySequence(Qt::Key_Space));
    ASSERT_EQ(platform.questions.size(), 1);
    EXPECT_TRUE(platform.questions.first().contains("BL01.bin")) << platform.questions.first().toStdString();
}

TEST_F(KeysTest, F1AndCtrlROpenTheirWindowsEscapeClosesThemCtrlQClosesTheProgram) {
    press(window.get(), QKeySequence::HelpContents);
    ASSERT_NE(window->instructionWindow(), nullptr);
    EXPECT_TRUE(window->instructionWindow()->isVisible());
    window->instructionWindow()->close();

    // Closing the Instruction window may leave another window active, so the main window is
    // activated before its next key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QWidget* restore = window->restoreWindow();
    ASSERT_NE(restore, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(restore));
    press(restore, QKeySequence(Qt::Key_Escape));
    // Escape may hide the window or delete it; either outcome passes.
    EXPECT_TRUE(window->restoreWindow() == nullptr || !window->restoreWindow()->isVisible());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Ctrl+Q is the Exit command, which must close the main window.
    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(window->isVisible());
}

// Before a file is open on a tab its box reads "Change...": Open starts in the save folder all the same, never in
// the folder the program was started from.
class OpenBeforeAFileTest : public ActiveWindowFixture {
protected:
    void SetUp() override {
        // Only the save folder is stored, so neither the Master League nor the legend tab has a
        // file open.
        platform.settings.insert(QStringLiteral("Velmora"), qPath(dir / "saves"));
        start();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(OpenBeforeAFileTest, OpenStartsInTheSaveFolder) {
    // The start-folder check only means something when the current folder differs from the save
    // folder.
    ASSERT_NE(QDir::currentPath(), QDir(qPath(dir / "saves")).absolutePath());
    for (const int tab : {1, 2}) {
        window->ui().tabs->setCurrentIndex(tab);
        press(window.get(), QKeySequence::Open); // and cancel the picker
        // Each press opens one picker, so there is one start folder after tab 1 and two after tab
        // 2.
        ASSERT_EQ(platform.dialogStartFolders.size(), tab);
        EXPECT_EQ(platform.dialogStartFolders.last(), qPath(dir / "saves")) << "tab " << tab;
    }
}

} // namespace
} // namespace velmora::test
