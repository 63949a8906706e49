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
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabBar>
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
    // The rows the view lists under the tabs' names, once the edits made so far have reached it.
    std::vector<Row> rows() {
        QCoreApplication::processEvents();
        std::vector<Row> listed;
        QTreeWidget* list = window->changesWindow()->list();
        for (int group = 0; group < list->topLevelItemCount(); ++group)
            for (int i = 0; i < list->topLevelItem(group)->childCount(); ++i) {
                const auto* item = list->topLevelItem(group)->child(i);
                listed.push_back({item->text(0), item->text(1), item->text(2)});
            }
        return listed;
    }
    // The tabs' names the rows are grouped under, in the view's order.
    QStringList groups() {
        QCoreApplication::processEvents();
        QStringList names;
        QTreeWidget* list = window->changesWindow()->list();
        for (int group = 0; group < list->topLevelItemCount(); ++group)
            names << list->topLevelItem(group)->text(0);
        return names;
    }
    QTreeWidgetItem* rowItem(int group, int row) {
        return window->changesWindow()->list()->topLevelItem(group)->child(row);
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

    window->ui().tabs->setCurrentIndex(1);
    window->boxes().set(txtOf(RecordKind::ML, "Unit"), "2");
    EXPECT_EQ(rows(), (std::vector<Row>{{"Currency Unit", "Euro", "Dollar"}})) << "list entries as the list shows them";
}

// Every tab's changes, each under its tab's name, the tab in front first; any row reverts into its own tab.
TEST_F(ShowChangesTest, EveryTabsChangesAreListedUnderItsNameTheTabInFrontFirst) {
    window->ui().tabs->setCurrentIndex(2);
    type(attack, "12");
    window->ui().tabs->setCurrentIndex(0);
    window->control<QCheckBox>("Check3")->click(); // Stadium Part: two fields, one check box
    window->ui().tabs->setCurrentIndex(1);
    window->boxes().set(txtOf(RecordKind::ML, "Tran"), "0");
    ChangesWindow& changes = openChanges();
    EXPECT_EQ(groups(), (QStringList{"Master League", "OPTION", "Become a Legend"}));
    EXPECT_EQ(rows(), (std::vector<Row>{{"Transfer Fraquency", "High", "Low"},
                                        {"Stadium Part", "checked", "not checked"},
                                        {"Attack", "55", "12"}}));
    EXPECT_EQ(changes.status()->text(), "Unsaved changes of each tab, as its Save will write them:");

    window->ui().tabs->setCurrentIndex(2);
    EXPECT_EQ(groups(), (QStringList{"Become a Legend", "OPTION", "Master League"})) << "the tab in front first";

    // Revert Field on the OPTION tab's row while another tab is in front: both fields of the check box go back.
    changes.list()->setCurrentItem(rowItem(1, 0));
    changes.list()->setFocus();
    QTest::keyClick(changes.windowHandle(), Qt::Key_Delete);
    EXPECT_TRUE(window->control<QCheckBox>("Check3")->isChecked());
    EXPECT_EQ(window->optionRecord().Stadium1(), -1);
    EXPECT_EQ(window->optionRecord().Stadium2(), 1023);
    EXPECT_EQ(groups(), (QStringList{"Become a Legend", "Master League"}));
    EXPECT_FALSE(window->optionTab().hasUnsavedChanges());
}

// The view opens beside the main window: its menu and its tabs stay in sight and in reach.
TEST_F(ShowChangesTest, TheViewOpensClearOfTheMenuAndTheTabs) {
    ChangesWindow& changes = openChanges();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&changes));
    const QRect view = changes.frameGeometry();
    const QWidget* menu = window->menuBar();
    const QWidget* tabRow = window->ui().tabs->tabBar();
    for (const QWidget* kept : {menu, tabRow}) {
        const QRect place(kept->mapToGlobal(QPoint(0, 0)), kept->size());
        EXPECT_FALSE(view.intersects(place)) << kept->metaObject()->className() << " at " << place.x() << ","
                                             << place.y() << " under the view at " << view.x() << "," << view.y();
    }
    EXPECT_TRUE(changes.screen()->availableGeometry().contains(view)) << "on the screen, whole";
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
    EXPECT_EQ(list->currentItem(), rowItem(0, 0)) << "the first row, under its tab's heading";
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    const auto cells = [&](int row) {
        QStringList read;
        for (int column = 0; column < 3; ++column)
            read << table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
        return read;
    };
    EXPECT_EQ(cells(0), (QStringList{"Become a Legend tab", "", ""}));
    EXPECT_EQ(cells(1), (QStringList{"Attack", "saved 55", "now 12"}));
    EXPECT_EQ(cells(2), (QStringList{"Defence", "saved 62", "now 30"}));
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
    changes.list()->setCurrentItem(rowItem(0, 0));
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
