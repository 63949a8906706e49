// The lists of the three tabs show only what the record holds, as a person meets them: keys typed into the window,
// the list left with Tab or Return, in every language the windows speak.
#include "Speaking.h"
#include "WindowFixture.h"
#include "gui/changes/ChangesWindow.h"
#include "save/Differences.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace velmora::test {
namespace {

// A list of a tab, and the field its entries stand for.
struct ListOf {
    const char* combo;
    int tab;
    RecordKind kind;
    const char* field;
};

const ListOf lists[] = {
    {"Combo1", 0, RecordKind::Option, "Speed"}, {"Combo2", 0, RecordKind::Option, "Level"},
    {"Combo3", 0, RecordKind::Option, "Time"},  {"Combo4", 1, RecordKind::ML, "Level"},
    {"Combo5", 1, RecordKind::ML, "Time"},      {"Combo6", 1, RecordKind::ML, "Nego"},
    {"Combo7", 1, RecordKind::ML, "CPlayer"},   {"Combo8", 1, RecordKind::ML, "PlayerD"},
    {"Combo9", 1, RecordKind::ML, "Unit"},      {"Combo10", 1, RecordKind::ML, "Preve"},
    {"Combo11", 1, RecordKind::ML, "Tran"},
};

class ListEntriesTest : public ActiveWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::optional<Speaking> speaking;

    void SetUp() override {
        speaking.emplace(QString::fromLatin1(GetParam()));
        ActiveWindowFixture::SetUp();
    }
    void TearDown() override {
        window.reset();
        speaking.reset();
    }

    QComboBox* combo(const ListOf& list) const {
        window->ui().tabs->setCurrentIndex(list.tab);
        return window->control<QComboBox>(list.combo);
    }
    static const Field& field(const ListOf& list) { return *fieldOf(list.kind, list.field); }
    [[nodiscard]] std::int64_t held(const ListOf& list) const {
        return field(list).read({window->optionRecord(), window->mlRecord(), window->legendRecord()});
    }
    // What the list shows for the value its record holds: the entry in the window's language, or the number.
    [[nodiscard]] QString entryHeld(const ListOf& list) const {
        return windowWords(field(list), held(list), localNumberFormat());
    }
    [[nodiscard]] RecordTab& tab(const ListOf& list) const {
        if (list.kind == RecordKind::ML)
            return window->mlTab();
        return window->optionTab();
    }
    [[nodiscard]] const SaveDocument& document(const ListOf& list) const { return tab(list).document(); }
    // Types `text` over the list's text, as a person does: the focus in the list, the keys through the window.
    void typeInto(QComboBox* list, const QString& text) {
        list->setFocus(Qt::MouseFocusReason);
        list->lineEdit()->selectAll();
        for (const QChar key : text) {
            if (key.unicode() < 0x80)
                QTest::keyClick(window->windowHandle(), key.toLatin1());
            else // a letter of the language beyond ASCII, as a keyboard of the language types it
                QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown, QString(key),
                                    Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
};

TEST_P(ListEntriesTest, TextThatIsNoEntryIsGoneWhenTheListIsLeftOrReturnIsPressed) {
    for (const ListOf& list : lists)
        for (const Qt::Key end : {Qt::Key_Tab, Qt::Key_Return})
            for (const QString& typed : {QStringLiteral("4242"), QStringLiteral("xyz")}) {
                const std::string what = std::string(list.combo) + " \"" + typed.toStdString() + "\" " +
                                         (end == Qt::Key_Tab ? "Tab" : "Return");
                QComboBox* shown = combo(list);
                const std::int64_t before = held(list);
                typeInto(shown, typed);
                ASSERT_EQ(shown->currentText(), typed) << what << ": typing shows what is typed";
                // The game speed takes each number as it is typed ("4", then "42"); a code list takes no text
                // but an entry's.
                const std::int64_t taken = held(list);
                if (!field(list).entries.empty()) {
                    EXPECT_EQ(taken, before) << what;
                }
                QTest::keyClick(window->windowHandle(), end);
                QCoreApplication::processEvents();

                EXPECT_EQ(held(list), taken) << what << ": leaving changes nothing";
                EXPECT_EQ(shown->currentText(), entryHeld(list)) << what << ": the list shows what the record holds";
                EXPECT_EQ(window->boxes().text(field(list)), QString::number(taken)) << what << ": the box behind";
                EXPECT_EQ(QApplication::focusWidget() == shown, end == Qt::Key_Return) << what;
                // Show Changes and the title's mark say the same as the list.
                const auto changes = document(list).shownChanges(localNumberFormat());
                const auto row = std::find_if(changes.begin(), changes.end(), [&](const ShownDifference& change) {
                    return change.fields.front() == &field(list);
                });
                EXPECT_EQ(row != changes.end(), taken != before) << what;
                if (row != changes.end()) {
                    EXPECT_EQ(row->other, shown->currentText()) << what;
                }
                EXPECT_EQ(window->isWindowModified(), !changes.empty()) << what;
                tab(list).revertFields({&field(list)}); // as saved again, for the next case
            }
}

TEST_P(ListEntriesTest, AnEntryTypedWholeIsTakenShownAndListedAsAChange) {
    for (const ListOf& list : lists) {
        QComboBox* shown = combo(list);
        const std::int64_t before = held(list);
        const int other = static_cast<int>(before + 1) % shown->count();
        const QString entry = shown->itemText(other);
        typeInto(shown, entry);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCoreApplication::processEvents();

        EXPECT_EQ(held(list), other) << list.combo;
        EXPECT_EQ(shown->currentText(), entry) << list.combo;
        const auto changes = document(list).shownChanges(localNumberFormat());
        const auto row = std::find_if(changes.begin(), changes.end(), [&](const ShownDifference& change) {
            return change.fields.front() == &field(list);
        });
        ASSERT_NE(row, changes.end()) << list.combo;
        EXPECT_EQ(row->other, entry) << list.combo << ": Show Changes says what the list shows";
        EXPECT_TRUE(window->isWindowModified()) << list.combo;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ListEntriesTest, ::testing::ValuesIn(spokenLanguages()));

// As a player met it: 4242 typed into the Master League's Match Time, then Ctrl+S. The Save writes what the list
// shows once the key is pressed, and Show Changes agrees.
class SaveWhileTypingTest : public ActiveWindowFixture {};

TEST_F(SaveWhileTypingTest, TheSaveWritesWhatTheListShowsOnceItsKeyIsPressed) {
    window->ui().tabs->setCurrentIndex(1);
    auto* time = window->control<QComboBox>("Combo5");
    time->setFocus(Qt::MouseFocusReason);
    time->lineEdit()->selectAll();
    for (const char key : std::string("4242"))
        QTest::keyClick(window->windowHandle(), key);
    ASSERT_EQ(time->currentText(), "4242");

    press(window.get(), QKeySequence::Save);
    EXPECT_EQ(time->currentText(), "20 min");
    EXPECT_EQ(platform.messageTexts(), QStringList{"Save ML.bin"});
    Baza_ML saved;
    ASSERT_TRUE(saved.Wczytaj(files.ml));
    EXPECT_EQ(saved.Time(), 3) << "20 min";
    EXPECT_FALSE(window->isWindowModified());
    press(window.get(), QKeySequence(Qt::CTRL | Qt::Key_D));
    ASSERT_NE(window->changesWindow(), nullptr);
    EXPECT_EQ(window->changesWindow()->status()->text(), "No unsaved changes");
}

} // namespace
} // namespace velmora::test
