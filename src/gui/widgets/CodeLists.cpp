#include "gui/widgets/CodeLists.h"

#include "core/fields/FieldText.h"
#include "gui/widgets/TxtBoxes.h"
#include "save/common/TextCodec.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velmora {

namespace {

// The text a list shows for `value`: the entry at its position, or the value itself where no entry stands for it
// (a code a file may hold beyond the list, a speed above those the list offers).
QString listText(const QComboBox* combo, const Field& field, std::int64_t value) {
    if (!field.entries.empty() && value >= 0 && value < static_cast<std::int64_t>(field.entries.size()) &&
        value < combo->count())
        return combo->itemText(static_cast<int>(value));
    return QString::fromStdString(displayText(field, value, localNumberFormat()));
}

// Whether `popup` is the list's own drop-down, which takes the focus while the player picks in it.
bool isOwnPopup(const QComboBox* combo, const QWidget* popup) {
    for (; popup; popup = popup->parentWidget())
        if (popup == combo)
            return true;
    return false;
}

// Whether `key` is a command's key (Ctrl+S, Alt+M, F1) rather than typing: one the list's line edit leaves to the
// window.
bool isCommandKey(QComboBox* combo, const QKeyEvent* key) {
    const bool commandLike = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
                             (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35);
    if (!commandLike || !combo->lineEdit())
        return false;
    QKeyEvent probe(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    probe.setAccepted(false);
    // Straight to the line edit: sent through the application, a key it leaves would go on to the list again.
    static_cast<QObject*>(combo->lineEdit())->event(&probe);
    return !probe.isAccepted(); // an editing key (copy, paste, select all) stays with the typing
}

// Shows what the record holds, in the list and in the box behind it, as the program shows values: no rule runs and
// the record does not change.
void showHeld(TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    const std::int64_t value = field.read(boxes.records());
    const QString shown = listText(combo, field, value);
    const QString code = QString::fromStdString(displayText(field, value, localNumberFormat()));
    boxes.showing([&] {
        if (combo->currentText() != shown)
            combo->setEditText(shown);
        if (boxes.text(field) != code)
            boxes.set(field, code);
    });
}

class EntriesOnly final : public QObject {
public:
    EntriesOnly(TxtBoxes& boxes, QComboBox* combo, const Field& field)
        : QObject(combo)
        , m_boxes(boxes)
        , m_combo(combo)
        , m_field(field) {
        combo->installEventFilter(this);
        // After the list's own handling of Return, which takes an entry's exact text.
        if (QLineEdit* edit = combo->lineEdit())
            connect(edit, &QLineEdit::returnPressed, this, [this] { showHeld(m_boxes, m_combo, m_field); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_combo)
            return false;
        switch (event->type()) {
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason ||
                !isOwnPopup(m_combo, QApplication::activePopupWidget()))
                showHeld(m_boxes, m_combo, m_field);
            break;
        case QEvent::ShortcutOverride:
            if (isCommandKey(m_combo, static_cast<QKeyEvent*>(event)))
                showHeld(m_boxes, m_combo, m_field);
            break;
        default:
            break;
        }
        return false;
    }

private:
    TxtBoxes& m_boxes;
    QComboBox* m_combo;
    const Field& m_field;
};

} // namespace

void appendEntries(QComboBox* combo, const QStringList& texts) {
    const QSignalBlocker quiet(combo);
    combo->addItems(texts);
    combo->setCurrentIndex(-1);
}

void appendEntries(QComboBox* combo, CodeTable texts) {
    QStringList entries;
    for (const auto text : texts)
        entries << translatedText("velmora::CodeList", text);
    appendEntries(combo, entries);
}

// An entry's position is its code: the shown text may be a translation, and only the list knows it.
void showCode(const TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    const QString code = boxes.text(field);
    bool isNumber = false;
    const qlonglong value = code.toLongLong(&isNumber);
    combo->setCurrentText(isNumber ? listText(combo, field, value) : code);
}

void writeCode(TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    const int entry = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 && entry < static_cast<int>(field.entries.size()))
        boxes.set(field, QString::number(entry));
}

void keepToEntries(TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    new EntriesOnly(boxes, combo, field);
}

} // namespace velmora
