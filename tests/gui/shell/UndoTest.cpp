/*
 * Checks undo, redo, save and revert on the main window by sending keys through the window system,
 * so shortcuts reach it as a person's keys would. ActiveWindowFixture provides a shown, active
 * window. A box edit, a list choice, a check box click and a relink each count as one undo step,
 * kept per tab. Undoing back to the file's values clears the window's modified marker and disables
 * mnu_Undo.
 */
#include "Bytes.h"
#include "Person.h"
#include "WindowFixture.h"
#include "gui/relink/RelinkWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QListView>
#include <QTabWidget>
#include <QTest>

namespace velmora::test {
namespace {

// Edits made and taken back as a person does: typing and keys sent to the window through the window system.
class UndoTest : public ActiveWindowFixture {
protected:
    void key(const QKeySequence& sequence) { press(window.get(), sequence); }
    // Selects the box's whole text first so the typed letters replace it; each letter is sent as a
    // Latin-1 key click, so only such characters can be typed.
    void type(int box, const QString& text) {
        window->txt(box)->setFocus();
        window->txt(box)->selectAll();
        for (const QChar letter : text)
            QTest::keyClick(window->windowHandle(), letter.toLatin1());
    }
};

// Legend box numbers; the sample file shows 55 in attack and 62 in defence.
constexpr int attack = 27, defence = 28;

TEST_F(UndoTest, TypingInOneBoxIsOneStepAndUndoingToTheFileClearsTheMarker) {
    window->ui().tabs->setCurrentIndex(2);
    EXPECT_FALSE(action("mnu_Undo")->isEnabled());
    type(attack, "77");
    type(defence, "88");
    ASSERT_EQ(text(attack), "77");
    EXPECT_TRUE(window->isWindowModified());

    // Undo takes back the latest box edit first.
    key(QKeySequence::Undo);
    EXPECT_EQ(text(defence), "62");
    EXPECT_EQ(text(attack), "77") << "the other box is a step of its own";
    key(QKeySequence::Undo);
    EXPECT_EQ(text(attack), "55");
    EXPECT_FALSE(window->legendTab().hasUnsavedChanges());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(action("mnu_Undo")->isEnabled());

    // Ctrl+Y and Ctrl+Shift+Z both redo.
    key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(text(attack), "77");
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(text(defence), "88");
    // Leaves attack at 77 and defence back at 62 before the Save.
    key(QKeySequence::Undo);

    // A Save writes what the boxes show.
    key(QKeySequence::Save);
    const auto saved = readBytes(files.bl);
    // The saved file holds the 77 that was typed; the window is unmarked because the boxes now
    // match the file.
    EXPECT_EQ(saved[0x3082], 77);
    EXPECT_EQ(text(defence), "62");
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(UndoTest, EachTabTakesBackItsOwnEditsListChoicesAndCheckBoxesOneAtATime) {
    auto* tabs = window->ui().tabs;
    tabs->setCurrentIndex(1);
    type(txtOf(RecordKind::ML, "Money"), "5");
    const QString money = text(txtOf(RecordKind::ML, "Money"));

    tabs->setCurrentIndex(0);
    auto* hairstyles = window->control<QCheckBox>("Check1");
    const bool wasChecked = hairstyles->isChecked();
    clickAsAPerson(hairstyles);
    ASSERT_NE(hairstyles->isChecked(), wasChecked);
    auto* level = window->control<QComboBox>("Combo2");
    const QString wasLevel = level->currentText();
    level->setFocus();
    // The Down key moves the list to its next entry, one undo step of its own.
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    ASSERT_NE(level->currentText(), wasLevel);

    key(QKeySequence::Undo);
    EXPECT_EQ(level->currentText(), wasLevel);
    EXPECT_NE(hairstyles->isChecked(), wasChecked);
    key(QKeySequence::Undo);
    EXPECT_EQ(hairstyles->isChecked(), wasChecked);
    EXPECT_FALSE(window->optionTab().hasUnsavedChanges());
    EXPECT_EQ(text(txtOf(RecordKind::ML, "Money")), money) << "Undo on one tab leaves the others";

    tabs->setCurrentIndex(1);
    key(QKeySequence::Undo);
    EXPECT_NE(text(txtOf(RecordKind::ML, "Money")), money);
    EXPECT_FALSE(window->mlTab().hasUnsavedChanges());
}

TEST_F(UndoTest, ARelinkIsOneStepAndRevertToSavedReloadsTheFileAfterTheQuestion) {
    window->ui().tabs->setCurrentIndex(2);
    const QStringList before{text(24), text(23), text(25)};
    window->legendTab().cmd_Relink_Click();
    auto* relink = window->legendTab().relinkWindow();
    // Importing row 3 of the relink list changes boxes 24, 23 and 25 together.
    relink->list()->setCurrentIndex(relink->list()->model()->index(3, 0));
    relink->cmd_Import_Click();
    ASSERT_NE((QStringList{text(24), text(23), text(25)}), before);

    // Focus goes back to the main window so the Undo key reaches it and not the relink window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    key(QKeySequence::Undo);
    EXPECT_EQ((QStringList{text(24), text(23), text(25)}), before) << "ID, face and hair in one step";

    type(attack, "91");
    platform.confirmAnswers << true; // drop the edit
    action("mnu_Revert")->trigger();
    EXPECT_EQ(platform.questions.size(), 1);
    EXPECT_EQ(text(attack), "55");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(action("mnu_Undo")->isEnabled()) << "a reload is a new start";
}

} // namespace
} // namespace velmora::test
