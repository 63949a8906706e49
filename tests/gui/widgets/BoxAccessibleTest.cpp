// The program's one-line boxes as assistive technology reads them: through the text interface Qt's accessibility
// bridge hands a screen reader, the text of a box whole at its end, its name and its value.
#include "WindowFixture.h"
#include "gui/relink/RelinkWindow.h"
#include "gui/restore/RestoreWindow.h"
#include "gui/widgets/Accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <algorithm>
#include <initializer_list>

namespace velmora::test {
namespace {

QAccessibleTextInterface* textOf(QWidget* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->textInterface() : nullptr;
}

struct Answer {
    QString text;
    int start, end;
    bool operator==(const Answer&) const = default;
};
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << '"' << answer.text.toStdString() << "\" [" << answer.start << ", " << answer.end << ')';
}

Answer at(QAccessibleTextInterface* text, int offset, QAccessible::TextBoundaryType type) {
    Answer answer;
    answer.text = text->textAtOffset(offset, type, &answer.start, &answer.end);
    return answer;
}
Answer before(QAccessibleTextInterface* text, int offset, QAccessible::TextBoundaryType type) {
    Answer answer;
    answer.text = text->textBeforeOffset(offset, type, &answer.start, &answer.end);
    return answer;
}
Answer after(QAccessibleTextInterface* text, int offset, QAccessible::TextBoundaryType type) {
    Answer answer;
    answer.text = text->textAfterOffset(offset, type, &answer.start, &answer.end);
    return answer;
}

// The text as a screen reader on Linux speaks it: cut at the runs of its text attributes (Orca reads each run in the
// language it names), asked for at the start of each run in turn. Qt 6.4's line edit answers every offset with an
// empty run, and "55" came out as "5".
QString spokenByRuns(QAccessibleTextInterface* text) {
    QString spoken;
    const int length = text->characterCount();
    int end = 0;
    for (int offset = 0; offset < length; offset = std::max(end, offset + 1)) {
        int start = 0;
        text->attributes(offset, &start, &end);
        spoken += text->text(std::max(start, offset), end);
    }
    return spoken;
}

constexpr QAccessible::TextBoundaryType wholeRuns[] = {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                                       QAccessible::ParagraphBoundary, QAccessible::LineBoundary,
                                                       QAccessible::NoBoundary};

class BoxAccessibleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { installAccessibility(); }
};

// A value read at its end as a screen reader reads it: the line at the last character (the caret stands after it),
// split at the runs of its attributes, and a word or sentence at the end (Qt 6.4's line edit never answers that: it
// loops).
TEST_P(BoxAccessibleTest, AValueIsOneRunWholeAtItsEnd) {
    const QString value = QString::fromUtf8(GetParam());
    const int length = static_cast<int>(value.size());
    QLineEdit box(value);
    box.setCursorPosition(length);
    QAccessibleTextInterface* text = textOf(&box);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), length);
    for (const auto type : wholeRuns)
        for (const int offset : {length, length - 1, 0, -1, -2}) // -1 is the end, -2 the caret
            EXPECT_EQ(at(text, offset, type), (Answer{value, 0, length})) << "boundary " << type << " at " << offset;
    for (const auto type : wholeRuns) {
        EXPECT_EQ(before(text, length, type), (Answer{QString(), -1, -1})) << "nothing before the one run";
        EXPECT_EQ(after(text, length - 1, type), (Answer{QString(), -1, -1})) << "nothing after it";
    }
    // Characters: the last one, and none past it.
    EXPECT_EQ(at(text, length - 1, QAccessible::CharBoundary), (Answer{value.right(1), length - 1, length}));
    EXPECT_EQ(at(text, length, QAccessible::CharBoundary), (Answer{QString(), length, length}));
    EXPECT_EQ(before(text, length, QAccessible::CharBoundary), (Answer{value.right(1), length - 1, length}));
    EXPECT_EQ(text->text(0, length), value);
    EXPECT_EQ(spokenByRuns(text), value);
    EXPECT_EQ(at(text, length + 1, QAccessible::LineBoundary), (Answer{QString(), -1, -1})) << "outside the text";
}

INSTANTIATE_TEST_SUITE_P(Values, BoxAccessibleTest,
                         ::testing::Values("55", "42", "7", "123456", "12.34567", "/home/player/Saves/OPTION.bin",
                                           "C:\\Users\\Zoë\\Saves\\OPTION.bin"));

TEST(BoxAccessible, AWordIsARunBetweenBlanks) {
    installAccessibility();
    QLineEdit box(QStringLiteral("C:\\Program Files\\Game\\OPTION.bin"));
    QAccessibleTextInterface* text = textOf(&box);
    const int length = text->characterCount();
    EXPECT_EQ(at(text, length, QAccessible::WordBoundary), (Answer{"Files\\Game\\OPTION.bin", 11, length}));
    EXPECT_EQ(at(text, 3, QAccessible::WordBoundary), (Answer{"C:\\Program", 0, 10}));
    EXPECT_EQ(after(text, 3, QAccessible::WordBoundary), (Answer{" ", 10, 11}));
    EXPECT_EQ(before(text, length, QAccessible::WordBoundary), (Answer{" ", 10, 11}));
    EXPECT_EQ(at(text, 5, QAccessible::LineBoundary).text, box.text()) << "the line is the whole box";
}

TEST(BoxAccessible, AnEmptyBoxAnswersAnEmptyRun) {
    installAccessibility();
    QLineEdit box;
    QAccessibleTextInterface* text = textOf(&box);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 0);
    EXPECT_EQ(at(text, 0, QAccessible::LineBoundary), (Answer{QString(), 0, 0}));
    EXPECT_EQ(at(text, 1, QAccessible::LineBoundary), (Answer{QString(), -1, -1}));
}

// Edits through the interface go the way typing goes: through the box's validator, and seen as typed.
TEST(BoxAccessible, EditsThroughTheInterfaceAreTyping) {
    installAccessibility();
    QLineEdit box(QStringLiteral("55"));
    box.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), &box));
    QSignalSpy typed(&box, &QLineEdit::textEdited);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface* edit = accessible->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(0, 2, QStringLiteral("77"));
    EXPECT_EQ(box.text(), "77");
    edit->insertText(2, QStringLiteral("1"));
    EXPECT_EQ(box.text(), "77") << "refused by the validator, as typing is";
    edit->deleteText(1, 2);
    EXPECT_EQ(box.text(), "7");
    EXPECT_EQ(typed.count(), 2);
    accessible->setText(QAccessible::Value, QStringLiteral("abc"));
    EXPECT_EQ(box.text(), "7");

    box.setReadOnly(true);
    edit->insertText(0, QStringLiteral("1"));
    EXPECT_EQ(box.text(), "7");
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
}

class BoxesOfTheWindowsTest : public WindowFixture {};

// Every box of the program is read whole, with its name and its value: the main window's on all three tabs, the
// Relink and Restore windows'.
TEST_F(BoxesOfTheWindowsTest, EveryBoxIsReadWholeWithItsNameAndValue) {
    storeSampleLocations();
    auto& main = start();
    main.legendTab().cmd_Relink_Click();
    main.RestoreBackup_Click();
    main.legendTab().relinkWindow()->findChild<QLineEdit*>("txtFilter")->setText(QStringLiteral("10"));
    int read = 0;
    for (QWidget* window :
         std::initializer_list<QWidget*>{&main, main.legendTab().relinkWindow(), main.restoreWindow()}) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            const QString name = box->objectName() + " in " + window->objectName();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            if (accessible->role() != QAccessible::EditableText || box->text().isEmpty())
                continue; // the status lines are read as labels; a list's own box is read through the list
            const int length = static_cast<int>(box->text().size());
            EXPECT_EQ(at(accessible->textInterface(), length - 1, QAccessible::LineBoundary).text, box->text())
                << name.toStdString();
            EXPECT_EQ(spokenByRuns(accessible->textInterface()), box->text()) << name.toStdString();
            EXPECT_EQ(accessible->text(QAccessible::Value), box->text()) << name.toStdString();
            ++read;
        }
    }
    EXPECT_GE(read, 40) << "the boxes of the three tabs and the two windows";
    QAccessibleInterface* attack = QAccessible::queryAccessibleInterface(main.txt(txtOf(RecordKind::Legend, "Atack")));
    EXPECT_EQ(attack->text(QAccessible::Name), "Attack");
    EXPECT_EQ(attack->text(QAccessible::Value), "55");
    EXPECT_TRUE(attack->state().editable);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(main.control<QLineEdit>("Lokalizacja_Save"))->text(QAccessible::Value),
        qPath(dir / "saves"));
}

} // namespace
} // namespace velmora::test
