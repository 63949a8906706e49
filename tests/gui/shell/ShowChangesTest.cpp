// What a Save will change, as a person looks at it: the changes view opened with its key, following typed edits,
// Undo and its own Revert Field; the questions that name the changed fields; the restore window comparing a
// backup with the save now; and the command line's diff agreeing with the window.
#include "Bytes.h"
#include "CliProcess.h"
#include "WindowFixture.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/restore/BackupListModel.h"
#include "gui/restore/RestoreWindow.h"
#include "save/Differences.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace velmora::test {
namespace {

constexpr int attack = txtOf(RecordKind::Legend, "Atack"), defence = txtOf(RecordKind::Legend, "Defence");

struct Row {
    QString field, saved, now;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.field.toStdString() << ": " << row.saved.toStdString() << " -> " << row.now.toStdString();
}

class ShowChangesTest : public ActiveWindowFixture {
protected:
    void key(const QKeySequence& sequence) { press(window.get(), sequence); }
    void type(int box, const QString& text) {
        window->txt(box)->setFocus();
        window->txt(box)->selectAll();
        for (const QChar letter : text)
            QTest::keyClick(window->windowHandle(), letter.toLatin1());
        QCoreApplication::processEvents();
    }
    ChangesWindow& openChanges() {
        key(QKeySequence(Qt::CTRL | Qt::Key_D));
        EXPECT_NE(window->changesWindow(), nullptr) << "Ctrl+D opens the changes view";
        QCoreApplication::processEvents();
        return *window->changesWindow();
    }
    // The rows the view lists, once the edits made so far have reached it.
    std::vector<Row> rows() {
        QCoreApplication::processEvents();
        std::vector<Row> listed;
        QTreeWidget* list = window->changesWindow()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const auto* item = list->topLevelItem(i);
            listed.push_back({item->text(0), item->text(1), item->text(2)});
        }
        return listed;
    }
};

TEST_F(ShowChangesTest, ATypedEditIsListedWithBothValuesAndUndoTakesTheRowAway) {
    window->ui().tabs->setCurrentIndex(2);
    ChangesWindow& changes = openChanges();
    EXPECT_EQ(changes.status()->text(), "No unsaved changes");
    EXPECT_TRUE(rows().empty());

    type(attack, "12");
    EXPECT_EQ(rows(), (std::vector<Row>{{"Attack", "55", "12"}}));

    key(QKeySequence::Undo);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(changes.status()->text(), "No unsaved changes");

    // The view follows the tab in front.
    window->ui().tabs->setCurrentIndex(1);
    window->boxes().set(txtOf(RecordKind::ML, "Unit"), "2");
    EXPECT_EQ(rows(), (std::vector<Row>{{"Currency Unit", "Euro", "Dollar"}})) << "list entries as the list shows them";
}

// A screen reader meets the view as it opens: the focus on the first row, read with its values, and the window
// describing which tab and how many changes; an empty view says so.
TEST_F(ShowChangesTest, OpeningPutsTheFocusOnTheFirstRowReadWithItsValues) {
    window->ui().tabs->setCurrentIndex(2);
    type(attack, "12");
    type(defence, "30");
    ChangesWindow& changes = openChanges();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&changes));
    QCoreApplication::processEvents();

    QTreeWidget* list = changes.list();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    const auto cells = [&](int row) {
        QStringList read;
        for (int column = 0; column < 3; ++column)
            read << table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
        return read;
    };
    EXPECT_EQ(cells(0), (QStringList{"Attack", "saved 55", "now 12"}));
    EXPECT_EQ(cells(1), (QStringList{"Defence", "saved 62", "now 30"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&changes)->text(QAccessible::Description),
              "Unsaved changes on the Become a Legend tab: 2");
    EXPECT_EQ(table->text(QAccessible::Description), QString());
    // The focus a screen reader asks the list for is the first row, not the bare list.
    QAccessibleInterface* focus = table->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name), "Attack");
    EXPECT_TRUE(changes.revertButton()->isEnabled()) << "the row is chosen: Delete reverts it";

    action("mnu_Undo")->trigger();
    action("mnu_Undo")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description), "No unsaved changes");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&changes)->text(QAccessible::Description), QString())
        << "said once, by the list";
}

TEST_F(ShowChangesTest, RevertFieldPutsOneSavedValueBackAsOneStep) {
    window->ui().tabs->setCurrentIndex(2);
    type(attack, "12");
    type(defence, "30");
    ChangesWindow& changes = openChanges();
    ASSERT_EQ(rows().size(), 2u);
    changes.list()->setCurrentItem(changes.list()->topLevelItem(0));
    changes.list()->setFocus();
    QTest::keyClick(changes.windowHandle(), Qt::Key_Delete); // its key, no mouse

    EXPECT_EQ(text(attack), "55");
    EXPECT_EQ(text(defence), "30");
    EXPECT_EQ(rows(), (std::vector<Row>{{"Defence", "62", "30"}}));
    action("mnu_Undo")->trigger();
    EXPECT_EQ(text(attack), "12") << "the revert was one step";
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ShowChangesTest, ARelinkIsOneRow) {
    window->ui().tabs->setCurrentIndex(2);
    window->boxes().set(txtOf(RecordKind::Legend, "ID"), "7");
    window->boxes().set(txtOf(RecordKind::Legend, "Face"), "300");
    openChanges();
    EXPECT_EQ(rows(),
              (std::vector<Row>{{"Face & Hair Relink", "ID 42, face 1234, hair 567", "ID 7, face 300, hair 567"}}));
}

// The unsaved-changes question names the changed fields, five of them, then how many more.
TEST_F(ShowChangesTest, TheQuestionNamesTheChangedFields) {
    window->ui().tabs->setCurrentIndex(2);
    for (const char* field : {"Atack", "Defence", "Balance", "Stamina", "Speed", "Acceleration", "Response"})
        window->boxes().set(*fieldOf(RecordKind::Legend, field), "50");
    platform.saveAnswers = {SaveAnswer::Cancel};
    window->legendTab().openAt(qPath(files.bl));
    ASSERT_EQ(platform.questions.size(), 1);
    EXPECT_TRUE(platform.questions.first().contains("(Attack, Defence, Balance, Stamina, Speed and 2 more)"))
        << platform.questions.first().toStdString();
}

// The backup a Save made holds the field that Save changed, as it was; the save holds it as it is now.
TEST_F(ShowChangesTest, TheRestoreWindowShowsWhatABackupHoldsBesideTheSaveNow) {
    window->ui().tabs->setCurrentIndex(2);
    type(attack, "12");
    key(QKeySequence::Save);
    ASSERT_FALSE(window->isWindowModified());
    window->RestoreBackup_Click();
    RestoreWindow* restore = window->restoreWindow();
    ASSERT_NE(restore, nullptr);
    QCoreApplication::processEvents();
    const auto* compared = qobject_cast<QStandardItemModel*>(restore->comparison()->model());
    ASSERT_EQ(compared->rowCount(), 1) << restore->comparisonStatus()->text().toStdString();
    EXPECT_EQ(compared->item(0, 0)->text(), "Attack");
    EXPECT_EQ(compared->item(0, 1)->text(), "55") << "in the backup";
    EXPECT_EQ(compared->item(0, 2)->text(), "12") << "now";

    // Put back, the backup is the same as the save.
    writeBytes(files.bl, readBytes(restore->model()->backupAt(0)->path.toStdWString()));
    restore->refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(restore->comparisonStatus()->text(), "The same as the save now.");
}

// velmora-cli diff and the window's changes view compare through one function: for edits of every kind they name
// the same fields with the same values.
TEST_F(ShowChangesTest, TheWindowAndTheCommandLineDiffAgree) {
    struct Edit {
        int tab;
        RecordKind kind;
        const char* field;
        const char* value;
        std::filesystem::path samples::SampleFolder::*file;
    };
    const Edit edits[] = {
        {0, RecordKind::Option, "GP", "4321", &samples::SampleFolder::option},
        {0, RecordKind::Option, "Level", "1", &samples::SampleFolder::option},
        {1, RecordKind::ML, "Unit", "3", &samples::SampleFolder::ml},
        {1, RecordKind::ML, "Money", "12.5", &samples::SampleFolder::ml},
        {2, RecordKind::Legend, "Atack", "12", &samples::SampleFolder::bl},
        {2, RecordKind::Legend, "Hair", "99", &samples::SampleFolder::bl},
    };
    openChanges();
    for (const Edit& edit : edits) {
        window->ui().tabs->setCurrentIndex(edit.tab);
        const Field& field = *fieldOf(edit.kind, edit.field);
        window->boxes().set(field, edit.value);
        // The same edit by the command line, into a copy.
        const auto copy = dir / ("copy-" + std::string(edit.field)) / (files.*edit.file).filename();
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(files.*edit.file, copy);
        const QString dataHome = qPath(dir / "cli");
        ASSERT_EQ(runCli({"set", qPath(copy), QString::fromLatin1(edit.field) + "=" + edit.value}, dataHome).exitCode,
                  0)
            << edit.field;
        const CliResult diff = runCli({"diff", "--json", qPath(files.*edit.file), qPath(copy)}, dataHome);
        ASSERT_EQ(diff.exitCode, 1) << edit.field << ": they differ";
        const QJsonObject differ = QJsonDocument::fromJson(diff.out.toUtf8()).object();

        const auto listed = rows();
        ASSERT_EQ(listed.size(), 1u) << edit.field;
        ASSERT_EQ(differ.keys(), QStringList{QString::fromLatin1(edit.field)});
        // The command line prints a list's code, the window its entry; numbers alike.
        const auto inWindowWords = [&](int side) {
            const QString printed = differ.value(edit.field)[side].toString();
            return field.entries.empty() ? printed
                                         : windowWords(field, std::int64_t{printed.toLongLong()}, localNumberFormat());
        };
        if (listed[0].field == "Face & Hair Relink") { // its row holds all three of the relink's values
            EXPECT_TRUE(listed[0].saved.endsWith("hair " + inWindowWords(0))) << listed[0].saved.toStdString();
            EXPECT_TRUE(listed[0].now.endsWith("hair " + inWindowWords(1))) << listed[0].now.toStdString();
        } else {
            EXPECT_EQ(listed[0].saved, inWindowWords(0)) << edit.field;
            EXPECT_EQ(listed[0].now, inWindowWords(1)) << edit.field;
        }
        action("mnu_Undo")->trigger();
    }
}

} // namespace
} // namespace velmora::test
