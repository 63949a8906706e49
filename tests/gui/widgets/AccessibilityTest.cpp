#include "Speaking.h"
#include "WindowFixture.h"
#include "gui/QtPlatform.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace velmora::test {
namespace {

class AccessibilityTest : public WindowFixture {};

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Every control of `window` that a person can reach with Tab, as a screen reader would read it.
QHash<QString, QWidget*> focusStops(QWidget* window) {
    QHash<QString, QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(window) &&
            widget->window() == window)
            stops.insert(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName(),
                         widget);
    return stops;
}

// No two focus stops share a name, and none is without one; `seen` collects across the tabs of one window.
void expectOwnNames(QWidget* window, QHash<QString, QString>& seen) {
    for (auto [control, widget] : focusStops(window).asKeyValueRange()) {
        const QString name = accessible(widget)->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << control.toStdString() << " in " << window->objectName().toStdString();
        if (seen.contains(name) && seen.value(name) != control)
            ADD_FAILURE() << control.toStdString() << " and " << seen.value(name).toStdString()
                          << " are both read as \"" << name.toStdString() << "\"";
        seen.insert(name, control);
    }
}

// In every language the windows speak: a translation may not give two controls one name.
class EveryLanguageAccessibilityTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLanguageAccessibilityTest, EveryFocusStopOfEveryWindowHasANameOfItsOwn) {
    const Speaking speaking(QString::fromLatin1(GetParam()));
    storeSampleLocations();
    auto& main = start();
    main.show();
    QHash<QString, QString> seen;
    auto* tabs = main.ui().tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        expectOwnNames(&main, seen);
    }
    // Names come from the table, not from what the boxes hold.
    EXPECT_EQ(accessible(main.txt(txtOf(RecordKind::Legend, "Atack")))->text(QAccessible::Name),
              QCoreApplication::translate("velmora::MainWindow", "Attack"));
    EXPECT_EQ(accessible(main.control<QComboBox>("Combo4"))->text(QAccessible::Name),
              QCoreApplication::translate("velmora::MainWindow", "Master League Match Level"));

    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.Instruction_Click();
    main.ShowChanges_Click();
    FolderOfferDialog offer({qPath(dir.path()), {}, {}, {}}, platform, &main);
    for (QWidget* window : std::initializer_list<QWidget*>{main.legendTab().relinkWindow(), main.restoreWindow(),
                                                           main.instructionWindow(), main.changesWindow(), &offer}) {
        ASSERT_NE(window, nullptr);
        QHash<QString, QString> ownSeen;
        expectOwnNames(window, ownSeen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EveryLanguageAccessibilityTest, ::testing::ValuesIn(spokenLanguages()));

TEST_F(AccessibilityTest, SecondaryWindowsAreWindowsWithTitlesAndStatusLinesAreLabels) {
    storeSampleLocations();
    auto& main = start();
    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.Instruction_Click();
    main.ShowChanges_Click();
    struct Expected {
        QWidget* window;
        const char* name;
    };
    for (const auto& [window, name] :
         {Expected{main.legendTab().relinkWindow(), "Relink Form"}, Expected{main.restoreWindow(), "Restore Backup"},
          Expected{main.instructionWindow(), "Instruction"}, Expected{main.changesWindow(), "Unsaved Changes"}}) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(accessible(window)->role(), QAccessible::Window) << name;
        EXPECT_EQ(accessible(window)->text(QAccessible::Name), name);
    }
    EXPECT_EQ(accessible(&main)->role(), QAccessible::Window);

    auto* relinkStatus = main.legendTab().relinkWindow()->findChild<QLineEdit*>("Text1");
    EXPECT_TRUE(relinkStatus->isReadOnly());
    EXPECT_EQ(accessible(relinkStatus)->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible(relinkStatus)->text(QAccessible::Name), "Edit data: " + relinkStatus->text());
    EXPECT_TRUE(relinkStatus->text().endsWith("EDIT.bin"));
    auto* backupFolder = main.restoreWindow()->findChild<QLineEdit*>("Text1");
    EXPECT_EQ(accessible(backupFolder)->role(), QAccessible::StaticText);
    EXPECT_TRUE(accessible(backupFolder)->text(QAccessible::Name).startsWith("Backup folder: "));
}

TEST_F(AccessibilityTest, EveryLabelBesideAControlIsItsBuddy) {
    auto& main = start();
    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.ShowChanges_Click();
    for (QWidget* window : std::initializer_list<QWidget*>{&main, main.legendTab().relinkWindow(), main.restoreWindow(),
                                                           main.changesWindow()}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // A word-wrapped label is prose of its own (what a tab without a file says), beside no control.
            if (!label->text().isEmpty() && !label->objectName().isEmpty() && label->window() == window &&
                !label->wordWrap()) {
                EXPECT_NE(label->buddy(), nullptr)
                    << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
            }
        }
    }
    EXPECT_EQ(main.findChild<QLabel*>("Label_Attack")->buddy(), main.txt(txtOf(RecordKind::Legend, "Atack")));
}

// The program's own boxes, as a screen reader and the keyboard meet them: the focus is on a button that is read by
// its caption, and every button answers to an Alt key of its own.
TEST_F(AccessibilityTest, EveryBoxFocusesANamedButtonAndEachButtonHasAnAltKey) {
    auto& main = start();
    main.show();
    QtPlatform desktop;
    struct Seen {
        QString focusName;
        QAccessible::Role focusRole = QAccessible::NoRole;
        QStringList keys;
    };
    const auto look = [](Seen& seen) {
        QTimer::singleShot(300, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QWidget* focus = QApplication::focusWidget()) {
                seen.focusName = accessible(focus)->text(QAccessible::Name);
                seen.focusRole = accessible(focus)->role();
            }
            for (QAbstractButton* button : box->buttons())
                seen.keys << QKeySequence::mnemonic(button->text()).toString();
            box->reject();
        });
    };
    std::vector<std::pair<const char*, Seen>> boxes(3);
    boxes[0].first = "message";
    look(boxes[0].second);
    desktop.showMessage(&main, "Save BL.bin", MessageIcon::None);
    boxes[1].first = "unsaved changes";
    look(boxes[1].second);
    desktop.askToSave(&main, "The Become a Legend tab has unsaved changes.");
    boxes[2].first = "revert";
    look(boxes[2].second);
    desktop.confirm(&main, "Drop them?", "Revert");
    for (const auto& [which, seen] : boxes) {
        EXPECT_EQ(seen.focusRole, QAccessible::Button) << which;
        EXPECT_FALSE(seen.focusName.isEmpty()) << which;
        ASSERT_FALSE(seen.keys.isEmpty()) << which;
        EXPECT_FALSE(seen.keys.contains(QString())) << which << ": " << seen.keys.join(' ').toStdString();
        EXPECT_EQ(QSet<QString>(seen.keys.begin(), seen.keys.end()).size(), seen.keys.size()) << which;
    }
}

// The two status lines (the edit data's file, the backup folder) report; the Tab key passes them by, as it passes
// a label. Tab goes round each window through the window system.
TEST_F(AccessibilityTest, TheStatusLinesAreNoTabStops) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    for (QWidget* window : std::initializer_list<QWidget*>{main.legendTab().relinkWindow(), main.restoreWindow()}) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        auto* status = window->findChild<QLineEdit*>("Text1");
        ASSERT_NE(status, nullptr);
        QStringList reached;
        for (int tab = 0; tab < 12; ++tab) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            if (QWidget* focus = QApplication::focusWidget())
                reached << focus->objectName();
        }
        EXPECT_FALSE(reached.contains("Text1"))
            << window->objectName().toStdString() << ": " << reached.join(' ').toStdString();
        EXPECT_GT(QSet<QString>(reached.begin(), reached.end()).size(), 1) << "Tab goes round the window";
    }
}

} // namespace
} // namespace velmora::test
