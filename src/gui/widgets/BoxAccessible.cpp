/*
 * Gives a QLineEdit an accessible interface made from QAccessibleWidget plus the text and
 * editable-text interfaces. Reads go through shown(), so a password box exposes its masks. Offsets
 * from assistive technology become runs through runAt, which resolves -1, -2 and the end of the
 * text, and runHolding, which splits words at blanks and treats any larger unit as the whole text.
 * Writes go through the box's own selection, insert and del, and setText checks the validator
 * first. boxAccessible creates one interface per call.
 */
#include "gui/widgets/BoxAccessible.h"

#include "gui/widgets/FrameCaptions.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace velmora {

namespace {

// Where a run of text starts and where it ends (one past its last character).
struct Run {
    int start = -1;
    int end = -1;
};

// The run of `type` that holds the character at `offset` (0 <= offset < text.size()).
Run runHolding(const QString& text, int offset, QAccessible::TextBoundaryType type) {
    const int length = static_cast<int>(text.size());
    switch (type) {
    case QAccessible::CharBoundary:
        return {offset, offset + 1};
    // Example "Attack 55": offset 7 gives run 7..9, "55"; offset 6, the blank, gives 6..7.
    case QAccessible::WordBoundary: {
        // Blanks make runs of their own, as the characters between them do.
        const bool blank = text.at(offset).isSpace();
        int start = offset;
        while (start > 0 && text.at(start - 1).isSpace() == blank)
            --start;
        int end = offset + 1;
        while (end < length && text.at(end).isSpace() == blank)
            ++end;
        return {start, end};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    // Sentence, paragraph, line and no boundary leave the switch and become the whole text.
    return {0, length};
}

class BoxAccessibleInterface final : public QAccessibleWidget,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
public:
    // The role is EditableText even for a read-only box; state() says which it is.
    explicit BoxAccessibleInterface(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Without these casts the bridge would not find the text interfaces, even though the class
    // derives from them.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shown();
        QString text = QAccessibleWidget::text(kind); // the accessible name, else the buddy label's caption
        // The placeholder is the last fallback, used when there is neither a name nor a buddy
        // label.
        if (kind == QAccessible::Name && text.isEmpty())
            text = box()->placeholderText();
        return text;
    }

    // Only the value is set, and only in an editable box. The validator checks a copy at cursor 0,
    // and anything short of Acceptable, Intermediate included, is refused.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value || box()->isReadOnly())
            return;
        QString value = text;
        int position = 0;
        if (const QValidator* validator = box()->validator();
            validator && validator->validate(value, position) != QValidator::Acceptable)
            return;
        box()->setText(value);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return withoutFrameCaptions(QAccessibleWidget::relations(match));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        // Every echo mode but Normal counts as a password box, NoEcho and PasswordEchoOnEdit
        // included.
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is at most one selection; any other index, or no selection, reports 0..0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit takes a start and a length, hence end minus start.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        // A start equal to the size gives empty text, and mid clips an end past the text.
        if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
            return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        const QString all = shown();
        const int length = static_cast<int>(all.size());
        const Run run = runAt(all, offset, type);
        // In empty text runAt gives no run, yet offsets 0, -1 and -2 still answer 0..0 rather than
        // -1..-1, because the end of empty text is a real place.
        if (run.start < 0 && length == 0 && offset >= -2 && offset <= 0)
            return answer(all, {0, 0}, startOffset, endOffset);
        return answer(all, run, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        const QString all = shown();
        const Run at = runAt(all, offset, type);
        // With no run, or a run starting at 0, there is nothing before it: the answer is -1..-1.
        // Example: in "ab cd" at offset 3, the word before 3..5 is the blank 2..3.
        if (at.start <= 0)
            return answer(all, {}, startOffset, endOffset);
        return answer(all, runHolding(all, at.start - 1, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        const QString all = shown();
        const Run at = runAt(all, offset, type);
        // A run reaching the end of the text has nothing after it. Because -1 belongs to the last
        // run, nothing follows the end.
        if (at.start < 0 || at.end >= static_cast<int>(all.size()))
            return answer(all, {}, startOffset, endOffset);
        return answer(all, runHolding(all, at.end, type), startOffset, endOffset);
    }

    // Where a character is on screen: from the font, the box's margins and its alignment (a text wider than the box
    // and scrolled within it is placed as if unscrolled).
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size())
            return {};
        const QLineEdit* line = box();
        const QFontMetrics metrics(line->font());
        const QRect place = line->contentsRect().marginsRemoved(line->textMargins());
        constexpr int lineEditMargin = 2; // the room a line edit keeps on each side of its text
        const int width = metrics.horizontalAdvance(all);
        int left = place.left() + lineEditMargin;
        // Centred text starts half the spare room in. Example: a width of 100 and a text of 40
        // give left + 30. Right-aligned text ends lineEditMargin inside the right edge.
        if (line->alignment() & Qt::AlignHCenter)
            left = place.left() + (place.width() - width) / 2;
        else if (line->alignment() & Qt::AlignRight)
            left = place.right() - lineEditMargin - width;
        // x is the width of the text before the character; y centres one font line in the box.
        const QRect character(left + metrics.horizontalAdvance(all.left(offset)),
                              place.top() + (place.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(all.at(offset)), metrics.height());
        // Assistive technology expects screen coordinates, hence mapToGlobal.
        return {line->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        // A point outside the box answers -1.
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // Setting the end and then the start lets the box's own scrolling bring the substring into
        // view, finishing on its start.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One run of the box's own look.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface: as typing does, through the box's own edits and its validator.
    void deleteText(int startOffset, int endOffset) override {
        if (box()->isReadOnly())
            return;
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->del();
    }
    void insertText(int offset, const QString& text) override {
        if (box()->isReadOnly())
            return;
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (box()->isReadOnly())
            return;
        // insert replaces the selected range, so a replacement is a single edit.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }

private:
    // object() is the line edit given to the constructor, so the cast holds.
    [[nodiscard]] QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
    // What the box shows: its text, or the masks of a password box.
    [[nodiscard]] QString shown() const {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
    }

    // The run of `type` at `offset` as assistive technology asks for it: -1 is the end, -2 the cursor, and the end
    // itself belongs to the last run of any kind but a character. Outside the text: no run.
    [[nodiscard]] Run runAt(const QString& all, int offset, QAccessible::TextBoundaryType type) const {
        // Example "55" with word type: -1 becomes 2, the length, so the run is runHolding(1) =
        // 0..2; with char type it is 2..2, empty.
        const int length = static_cast<int>(all.size());
        if (offset == -1)
            offset = length;
        else if (offset == -2)
            offset = cursorPosition();
        if (offset < 0 || offset > length || length == 0)
            return {};
        if (offset == length)
            return type == QAccessible::CharBoundary ? Run{length, length} : runHolding(all, length - 1, type);
        return runHolding(all, offset, type);
    }

    static QString answer(const QString& all, Run run, int* startOffset, int* endOffset) {
        *startOffset = run.start;
        *endOffset = run.end;
        // A default Run has -1 bounds and answers -1..-1 with empty text.
        return run.start < 0 ? QString() : all.mid(run.start, run.end - run.start);
    }
};

} // namespace

// Each call makes a new interface over the given box.
QAccessibleInterface* boxAccessible(QLineEdit* box) {
    return new BoxAccessibleInterface(box);
}

} // namespace velmora
