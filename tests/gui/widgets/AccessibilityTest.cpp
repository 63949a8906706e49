#include "gui/widgets/Accessibility.h"

#include "Speaking.h"
#include "WindowFixture.h"
#include "gui/QtPlatform.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/AltKeys.h"
#include "gui/widgets/FolderOfferDialog.h"
#include "gui/widgets/MenuAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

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

// In every language each menu title and each entry of a menu answers to an Alt key, no two of one menu the same.
TEST_P(EveryLanguageAccessibilityTest, EveryMenuAndEntryHasAnAltKeyOfItsOwn) {
    const Speaking speaking(QString::fromLatin1(GetParam()));
    auto& main = start();
    const std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& entries,
                                                                                  const QString& where) {
        QStringList keys;
        for (const QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            const QString key = altKeyOf(entry->text());
            EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << entry->text().toStdString();
            if (keys.contains(key))
                ADD_FAILURE() << where.toStdString() << ": two entries answer to Alt+" << key.toStdString() << " ("
                              << entry->text().toStdString() << ")";
            keys << key;
            if (entry->menu())
                check(entry->menu()->actions(), withoutAltMarker(entry->text()));
        }
    };
    check(main.menuBar()->actions(), QStringLiteral("the menu bar"));
}

// A menu's entries are read with their keys: AT-SPI's "letter;path;shortcut", and the shortcut alone for Windows.
TEST_F(AccessibilityTest, MenuEntriesAreReadWithTheirKeys) {
    auto& main = start();
    int withShortcut = 0;
    const std::function<void(const QList<QAction*>&, bool)> check = [&](const QList<QAction*>& entries, bool onBar) {
        for (QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(entry);
            ASSERT_NE(read, nullptr) << entry->text().toStdString();
            EXPECT_EQ(read->role(), QAccessible::MenuItem);
            EXPECT_EQ(read->text(QAccessible::Name), withoutAltMarker(entry->text()));
            const QStringList bindings =
                read->actionInterface()->keyBindingsForAction(read->actionInterface()->actionNames().value(0));
            ASSERT_EQ(bindings.size(), 1) << entry->text().toStdString();
            const QStringList parts = bindings.first().split(QLatin1Char(';'));
            ASSERT_EQ(parts.size(), 3) << bindings.first().toStdString();
            EXPECT_EQ(parts[0], (onBar ? "<Alt>" : "") + altKeyOf(entry->text()));
            if (!entry->shortcut().isEmpty()) {
                ++withShortcut;
                EXPECT_EQ(parts[2], atSpiKeyName(entry->shortcut())) << entry->text().toStdString();
                EXPECT_EQ(read->text(QAccessible::Accelerator), entry->shortcut().toString(QKeySequence::NativeText));
            }
            if (entry->menu()) {
                EXPECT_EQ(accessible(entry->menu())->text(QAccessible::Name), withoutAltMarker(entry->text()))
                    << "a menu is named by its title";
                check(entry->menu()->actions(), false);
            }
        }
    };
    check(main.menuBar()->actions(), true);
    EXPECT_GE(withShortcut, 8);
    const auto bindingOf = [](QAction* entry) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(entry);
        return read->actionInterface()->keyBindingsForAction(read->actionInterface()->actionNames().value(0)).value(0);
    };
    const QString menuKey = altKeyOf(main.findChild<QMenu*>("Menu")->menuAction()->text());
    QAction* open = main.findChild<QAction*>("mnu_Open");
    EXPECT_EQ(bindingOf(open), QStringLiteral("%1;<Alt>%2:%1;<Control>o").arg(altKeyOf(open->text()), menuKey));
    EXPECT_TRUE(bindingOf(main.findChild<QAction*>("mnu_Szukaj_Folderu")).endsWith(";<Control><Shift>o"));
    EXPECT_EQ(bindingOf(main.findChild<QAction*>("Instruction")),
              QStringLiteral("<Alt>%1;<Alt>%1;F1").arg(altKeyOf(main.findChild<QAction*>("Instruction")->text())));
    EXPECT_EQ(atSpiKeyName(QKeySequence(Qt::CTRL | Qt::Key_PageDown)), "<Control>Page_Down");
}

// A tab page is a panel named after its tab, the tab control's stack of pages a mere container (once read out as
// "layered pane" before every control); a label beside a list is read as the list's name, not as its caption with a
// colon; a frame is read once, as the focus enters it, and not again as the label of each control inside.
TEST_F(AccessibilityTest, PagesFramesAndLabelsAreReadOnceByTheirNames) {
    auto& main = start();
    QTabWidget* tabs = main.ui().tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QAccessibleInterface* page = accessible(tabs->widget(tab));
        EXPECT_EQ(page->role(), QAccessible::Pane);
        EXPECT_EQ(page->text(QAccessible::Name), tabs->tabText(tab));
        EXPECT_EQ(page->parent()->role(), QAccessible::Client) << "the stack is a filler";
    }
    auto* list = main.control<QComboBox>("Combo4");
    auto* label = main.findChild<QLabel*>("Label2");
    EXPECT_EQ(label->text(), "Match Level :");
    EXPECT_EQ(accessible(label)->text(QAccessible::Name), "Master League Match Level");
    const auto labels = [](QWidget* widget) {
        QStringList names;
        for (const auto& [other, relation] : accessible(widget)->relations(QAccessible::Label))
            names << other->text(QAccessible::Name);
        return names;
    };
    EXPECT_EQ(labels(list), QStringList{"Master League Match Level"}) << "its label, not its frame";
    EXPECT_EQ(labels(main.control<QComboBox>("Combo2")), QStringList());
    EXPECT_EQ(labels(main.findChild<QWidget*>("Frame15")), QStringList()) << "a frame in a frame";
    EXPECT_EQ(labels(main.txt(txtOf(RecordKind::Legend, "Atack"))), QStringList{"Attack"});
    EXPECT_EQ(accessible(main.findChild<QWidget*>("Frame10"))->text(QAccessible::Name), "General");
    EXPECT_EQ(accessible(main.findChild<QWidget*>("Frame15"))->text(QAccessible::Name), "Value");
    // A frame round one control of its own name is passed over.
    EXPECT_EQ(accessible(main.findChild<QWidget*>("Frame4"))->text(QAccessible::Name), QString());
    EXPECT_EQ(accessible(main.findChild<QWidget*>("Frame3"))->text(QAccessible::Name), QString());
}

// The title's unsaved mark stays "*", which a screen reader reads as "star": the window's name says it in words.
TEST_F(AccessibilityTest, TheWindowIsNamedUnsavedInWords) {
    storeSampleLocations();
    auto& main = start();
    main.show();
    const QString title = accessible(&main)->text(QAccessible::Name);
    EXPECT_TRUE(title.startsWith("Database Velmora version")) << title.toStdString();
    EXPECT_FALSE(title.contains('*'));
    main.boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    EXPECT_TRUE(shownTitle(main).endsWith('*'));
    EXPECT_EQ(accessible(&main)->text(QAccessible::Name), title + " (unsaved)");
    main.boxes().set(txtOf(RecordKind::Legend, "Atack"), "55"); // as saved
    ASSERT_FALSE(main.isWindowModified());
    EXPECT_EQ(accessible(&main)->text(QAccessible::Name), title);
}

// The confirmation of a Save keeps the program's words and tells assistive technology the file saved, in full.
TEST_F(AccessibilityTest, AConfirmationDescribesWhatItConfirms) {
    auto& main = start();
    main.show();
    QtPlatform desktop;
    QString text, description;
    QTimer::singleShot(300, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            description = accessible(box)->text(QAccessible::Description);
            box->accept();
        }
    });
    desktop.showConfirmation(&main, "Save BL.bin", "Saved to /saves/BL01.bin");
    EXPECT_EQ(text, "Save BL.bin");
    EXPECT_EQ(description, "Saved to /saves/BL01.bin");
}

// What the program announces is a notification of the window carrying the text, showing (a screen reader speaks a
// notification as it shows); the focus stays where it was.
TEST_F(AccessibilityTest, AnAnnouncementIsANotificationAndLeavesTheFocus) {
    auto& main = start();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* focus = QApplication::focusWidget();
    announce(&main, "ML01.bin was saved.");
    announce(&main, "BL01.bin was saved.");
    EXPECT_EQ(lastAnnouncement(&main), "BL01.bin was saved.");
    QStringList notifications;
    QAccessibleInterface* window = accessible(&main);
    for (int child = 0; child < window->childCount(); ++child)
        if (QAccessibleInterface* said = window->child(child); said->role() == QAccessible::Notification) {
            EXPECT_FALSE(said->state().invisible);
            notifications << said->text(QAccessible::Name);
        }
    EXPECT_EQ(notifications, QStringList{"BL01.bin was saved."}) << "one notification, saying the last text";
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

} // namespace
} // namespace velmora::test
