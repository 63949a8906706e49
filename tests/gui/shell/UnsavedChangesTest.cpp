/*
 * Checks the title's unsaved marker and the save question asked before closing, before opening
 * another file and before choosing another save folder. Each test starts with the sample saves
 * opened; the fake platform hands out queued answers (saveAnswers, confirmAnswers, fileAnswers)
 * and records every question, so a test can count them and read their text. A Save answer on
 * closing writes the tabs in tab order and stops at the first failure. The last test lays out a
 * path from pathOnItsLine in a narrow width to show a drive's colon stays with the rest of the
 * path.
 */
#include "Bytes.h"
#include "WindowFixture.h"
#include "gui/RecordTab.h"
#include "gui/shell/InstructionText.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>

namespace velmora::test {
namespace {

// Box numbers looked up by record kind and field name at compile time.
constexpr int attackTxt = txtOf(RecordKind::Legend, "Atack");
constexpr int moneyTxt = txtOf(RecordKind::ML, "Money");
constexpr int gpTxt = txtOf(RecordKind::Option, "GP");

// Edits that were never saved: the title's marker, and the question before anything would drop them.
class UnsavedChangesTest : public WindowFixture {
protected:
    // Every test starts with the sample locations stored and the window built; baseTitle is the
    // title with no marker, so any difference counts as marked.
    void SetUp() override {
        storeSampleLocations();
        start();
        baseTitle = "Database Velmora version 1.0.0 " + QString::fromLatin1(authorCredit);
    }
    bool marked() { return shownTitle(*window) != baseTitle; }
    QString baseTitle;
};

TEST_F(UnsavedChangesTest, TheTitleIsMarkedWhileARecordDiffersFromItsFile) {
    EXPECT_EQ(shownTitle(*window), baseTitle);
    EXPECT_FALSE(window->isWindowModified()) << "loading, with its edit rules, is no change";

    const QString attack = text(attackTxt);
    // Setting the text directly, without keys, is enough to add the trailing '*'.
    window->txt(attackTxt)->setText("12");
    EXPECT_EQ(shownTitle(*window), baseTitle + "*");
    EXPECT_TRUE(window->legendTab().hasUnsavedChanges());
    EXPECT_FALSE(window->mlTab().hasUnsavedChanges());
    window->txt(attackTxt)->setText(attack);
    EXPECT_FALSE(marked()) << "a value typed back is no change";

    window->txt(attackTxt)->setText(attack + "x");
    EXPECT_FALSE(marked()) << "a text the rules refuse leaves the value";

    window->txt(txtOf(RecordKind::Legend, "Name"))->setText("Someone Else");
    EXPECT_FALSE(marked()) << "the name reaches the record only through Accept";
    window->legendTab().cmd_AcceptName_Click(); // its frame starts disabled

    EXPECT_TRUE(marked());

    // A Save makes the file hold the record: nothing is unsaved afterwards.
    window->control<QPushButton>("cmd_SaveBL")->click();
    EXPECT_FALSE(marked());
    EXPECT_TRUE(platform.questions.isEmpty());
}

TEST_F(UnsavedChangesTest, ClosingWithNothingUnsavedAsksNothing) {
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(platform.questions.isEmpty());
}

TEST_F(UnsavedChangesTest, ClosingAsksOnceNamingTheTabsAndFilesAndFollowsTheAnswer) {
    // One row per answer: whether close() succeeds and whether the two files were written.
    struct Case {
        const char* what;
        SaveAnswer answer;
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {"Cancel", SaveAnswer::Cancel, false, false},
        {"Discard", SaveAnswer::Discard, true, false},
        {"Save", SaveAnswer::Save, true, true},
    };
    // The original bytes, to tell whether each case wrote the files.
    const auto ml = readBytes(files.ml);
    const auto bl = readBytes(files.bl);
    for (const auto& c : cases) {
        // A fresh window each case; Cancel and Discard write nothing, so the Save case still
        // starts from the original bytes.
        start();
        window->show();
        // Money and Attack make the Master League and Legend tabs unsaved while the OPTION tab
        // stays clean, so the question must not name it.
        window->txt(moneyTxt)->setText("42");
        window->txt(attackTxt)->setText("12");
        platform.questions.clear();
        platform.saveAnswers = {c.answer};

        EXPECT_EQ(window->close(), c.closes) << c.what;
        ASSERT_EQ(platform.questions.size(), 1) << c.what;
        const QString& question = platform.questions.first();
        EXPECT_TRUE(question.contains("Master League tab: " + qPath(files.ml))) << question.toStdString();
        EXPECT_TRUE(question.contains("Become a Legend tab: " + qPath(files.bl))) << question.toStdString();
        EXPECT_FALSE(question.contains("OPTION tab")) << question.toStdString();
        EXPECT_EQ(readBytes(files.ml) != ml, c.saved) << c.what;
        EXPECT_EQ(readBytes(files.bl) != bl, c.saved) << c.what;
        EXPECT_EQ(window->isVisible(), !c.closes) << c.what;
    }
    // After the Save case the record holds the box's 42 as 420000, and the Legend file holds the
    // 12 typed into Attack.
    EXPECT_EQ(window->mlRecord().Money(), 420000);
    EXPECT_EQ(readBytes(files.bl)[0x3082], 12);
}

TEST_F(UnsavedChangesTest, ASaveThatFailsWhileClosingKeepsTheWindowAndTheLaterTabsUnsaved) {
    window->show();
    window->txt(moneyTxt)->setText("42");
    window->txt(attackTxt)->setText("12");
    // Another program cuts the Master League save short: its Save is refused, so the window must stay.
    auto changed = readBytes(files.ml);
    changed.resize(64);
    writeBytes(files.ml, changed);
    const auto bl = readBytes(files.bl);
    platform.saveAnswers = {SaveAnswer::Save};

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(readBytes(files.ml), changed);
    EXPECT_EQ(readBytes(files.bl), bl) << "the Saves stop at the first failure, in tab order";
    EXPECT_TRUE(window->mlTab().hasUnsavedChanges());
    EXPECT_TRUE(window->legendTab().hasUnsavedChanges());
    ASSERT_FALSE(platform.messages.isEmpty());
    // The failed Save is reported as a message starting with "Cannot save" and the Master League
    // path.
    EXPECT_TRUE(platform.messages.last().text.startsWith("Cannot save " + qPath(files.ml)));
}

TEST_F(UnsavedChangesTest, OpeningOverUnsavedEditsAsksForThatTabOnly) {
    const auto second = dir / "second" / "ML02.bin";
    std::filesystem::create_directories(second.parent_path());
    std::filesystem::copy_file(files.ml, second);
    auto secondBytes = readBytes(second);
    secondBytes[0x1840] = 4; // another match time
    writeBytes(second, secondBytes);
    const auto first = readBytes(files.ml);

    // With nothing unsaved, nothing is asked.
    window->mlTab().openAt(qPath(second));
    // With nothing unsaved, opening the second file asks nothing.
    EXPECT_TRUE(platform.questions.isEmpty());
    // Back to the first file before the edits below.
    window->mlTab().openAt(qPath(files.ml));

    window->txt(attackTxt)->setText("12"); // another tab's edit is not asked about
    window->txt(moneyTxt)->setText("42");
    platform.saveAnswers = {SaveAnswer::Cancel};
    // The file dialog behind cmd_OpenML answers with the second save.
    platform.fileAnswers = {qPath(second)};
    window->control<QPushButton>("cmd_OpenML")->click();
    ASSERT_EQ(platform.questions.size(), 1);
    // The path on a line of its own, whole (a word joiner keeps a drive's colon with the rest).
    // It names the changed field.
    EXPECT_EQ(platform.questions.first().remove(QChar(0x2060)),
              "The Master League tab has unsaved changes to\n" + QDir::toNativeSeparators(qPath(files.ml)) +
                  "\n(Money)\nSave them before opening another file?");
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(files.ml)) << "Cancel leaves the tab as it was";
    EXPECT_EQ(window->mlRecord().Money(), 420000);

    platform.saveAnswers = {SaveAnswer::Discard};
    // With Discard the second file opens, showing its match time of 4, and the first file keeps
    // its bytes.
    window->mlTab().openAt(qPath(second));
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(second));
    EXPECT_EQ(window->mlRecord().Time(), 4);
    EXPECT_EQ(readBytes(files.ml), first) << "discarded";
    EXPECT_FALSE(window->mlTab().hasUnsavedChanges());

    window->txt(moneyTxt)->setText("43");
    platform.saveAnswers = {SaveAnswer::Save};
    // Save writes Money 43 into the file that was open, the second save, before files.ml is
    // opened; that is the third question, one per open.
    window->mlTab().openAt(qPath(files.ml));
    EXPECT_EQ(boxText("Lokalizacja_ML"), qPath(files.ml));
    Baza_ML saved;
    ASSERT_TRUE(saved.Wczytaj(second));
    EXPECT_EQ(saved.Money(), 430000) << "saved before the other file was opened";
    EXPECT_EQ(platform.questions.size(), 3);
    // The Legend edit was never asked about and stays unsaved.
    EXPECT_TRUE(window->legendTab().hasUnsavedChanges());
}

TEST_F(UnsavedChangesTest, ANewSaveFolderAsksAboutTheOptionTabFirst) {
    const auto other = dir / "other";
    // A second folder holding its own sample saves.
    samples::writeSampleSaves(other);
    window->txt(gpTxt)->setText("777");
    platform.saveAnswers = {SaveAnswer::Cancel};
    platform.browseTo(qPath(other));
    // Funkcja_Browse asks about the OPTION tab's GP edit before taking the folder the picker
    // returns.
    window->Funkcja_Browse();
    ASSERT_EQ(platform.questions.size(), 1);
    EXPECT_TRUE(platform.questions.first().startsWith("The OPTION tab has unsaved changes to\n"));
    EXPECT_TRUE(platform.questions.first().endsWith("\nSave them before opening another save folder?"));
    EXPECT_EQ(boxText("Lokalizacja_Save"), qPath(dir / "saves")) << "Cancel keeps the folder";
    EXPECT_EQ(window->optionRecord().GP(), 777);

    platform.saveAnswers = {SaveAnswer::Discard};
    // chooseSaveFolder takes the folder directly; Discard lets it switch and drops the GP edit.
    window->chooseSaveFolder(qPath(other));
    EXPECT_EQ(boxText("Lokalizacja_Save"), qPath(other));
    EXPECT_FALSE(window->optionTab().hasUnsavedChanges());
}

// A question names the file on a line of its own; where the box is too narrow for a long path, the line breaks
// inside the path, never between a drive's colon and the rest ("C:" / "\\users\\...").
TEST(PathOnItsLineTest, ADrivesColonStaysWithTheRestOfThePath) {
    const QString path = pathOnItsLine(QStringLiteral("C:\\users\\root\\Documents\\Kickabout\\save\\ML01.bin"));
    QTextLayout layout(path, QApplication::font());
    QTextOption breaking;
    breaking.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // as a message box's text wraps
    layout.setTextOption(breaking);
    // Two thirds of the path's width, so the layout must break the path at least once.
    const int narrow = QFontMetrics(QApplication::font()).horizontalAdvance(path) * 2 / 3;
    layout.beginLayout();
    QStringList lines;
    // Word joiners are removed from each line's text so the checks compare the plain path.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(narrow);
        lines << path.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    ASSERT_GE(lines.size(), 2);
    EXPECT_NE(lines.first(), "C:") << lines.join('|').toStdString();
    EXPECT_TRUE(lines.first().startsWith("C:\\users")) << lines.join('|').toStdString();
}

} // namespace
} // namespace velmora::test
