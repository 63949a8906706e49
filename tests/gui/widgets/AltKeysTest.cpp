// Alt keys in every window and every language: no two controls shown at once answer to one, and every button of
// the secondary windows answers to one.
#include "Bytes.h"
#include "Speaking.h"
#include "WindowFixture.h"
#include "gui/QtPlatform.h"
#include "gui/changes/ChangesWindow.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/shell/InstructionWindow.h"
#include "gui/widgets/FolderOfferDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <chrono>
#include <filesystem>

namespace velmora::test {
namespace {

// What `window` shows now that answers to an Alt key: its buttons, its labels that lead to a control, its frames,
// its tabs and its menu titles; each as "control: caption", by its key.
QMultiMap<QString, QString> altKeysShown(QWidget* window) {
    QMultiMap<QString, QString> keys;
    const auto add = [&](const QWidget* control, const QString& text) {
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            keys.insert(key.toString(), control->objectName() + ": " + text);
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            add(button, button->text());
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            add(label, label->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            add(frame, frame->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs, tabs->tabText(tab));
        else if (auto* menus = qobject_cast<QMenuBar*>(control))
            for (const QAction* menu : menus->actions())
                if (menu->isVisible())
                    add(menus, menu->text());
    }
    return keys;
}

// The keys two controls of `window` share, as "Alt+R: cmdReload: &Reload | cmdPutMyVersionBack: &Put ...".
QStringList sharedAltKeys(QWidget* window, const QString& when) {
    const auto keys = altKeysShown(window);
    QStringList shared;
    for (const QString& key : keys.uniqueKeys())
        if (keys.count(key) > 1)
            shared << when + ": " + key + ": " + QStringList(keys.values(key)).join(" | ");
    return shared;
}

// The buttons of `window` that answer to no Alt key.
QStringList buttonsWithoutAltKeys(QWidget* window) {
    QStringList without;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        if (button->window() == window && button->isVisibleTo(window) &&
            QKeySequence::mnemonic(button->text()).isEmpty())
            without << window->objectName() + ": " + button->text();
    return without;
}

class AltKeysTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Another program writes the legend's save, as the game does; the window looks, as when it comes to the front.
    void writtenByAnotherProgram(std::uint8_t attack) {
        auto bytes = readBytes(files.bl);
        bytes[0x3082] = attack;
        writeBytes(files.bl, bytes);
        std::filesystem::last_write_time(files.bl,
                                         std::filesystem::last_write_time(files.bl) + std::chrono::seconds(attack));
        window->legendTab().checkOutsideChanges();
    }
    QPushButton* shownButton(const char* name) const {
        for (auto* button : window->findChildren<QPushButton*>(name))
            if (button->isVisible())
                return button;
        return nullptr;
    }
};

TEST_P(AltKeysTest, NoTwoControlsShownAtOnceShareOneAndEverySecondaryWindowsButtonHasOne) {
    const Speaking speaking(QString::fromLatin1(GetParam()));
    storeSampleLocations();
    auto& main = start();
    main.show();
    QStringList shared;
    auto* tabs = main.ui().tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        shared << sharedAltKeys(&main, tabs->tabText(tab));
    }

    // The line across the legend's tab, with each offer it makes.
    tabs->setCurrentIndex(2);
    main.boxes().set(txtOf(RecordKind::Legend, "Atack"), "12");
    ASSERT_TRUE(main.legendTab().save());
    writtenByAnotherProgram(33);
    QTRY_VERIFY(shownButton("cmdPutMyVersionBack") != nullptr);
    shared << sharedAltKeys(&main, QStringLiteral("a file replaced after a Save"));
    main.boxes().set(txtOf(RecordKind::Legend, "Atack"), "13");
    writtenByAnotherProgram(44);
    QTRY_VERIFY(shownButton("cmdKeepMyChanges") != nullptr);
    shared << sharedAltKeys(&main, QStringLiteral("a file changed under unsaved edits"));

    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.Instruction_Click();
    main.ShowChanges_Click();
    FolderOfferDialog offer({qPath(dir.path()), {}, {}, {}}, platform, &main);
    const auto question = saveQuestionBox(&main, QStringLiteral("?"));
    QStringList without;
    for (QWidget* window : std::initializer_list<QWidget*>{main.legendTab().relinkWindow(), main.restoreWindow(),
                                                           main.changesWindow(), &offer, question.get()}) {
        shared << sharedAltKeys(window, window->objectName());
        without << buttonsWithoutAltKeys(window);
    }
    shared << sharedAltKeys(main.instructionWindow(), QStringLiteral("frmInstruction"));
    EXPECT_TRUE(shared.isEmpty()) << shared.join('\n').toStdString();
    EXPECT_TRUE(without.isEmpty()) << without.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, AltKeysTest, ::testing::ValuesIn(spokenLanguages()));

} // namespace
} // namespace velmora::test
