/*
 * Sends each change to a numbered line edit's text to a handler kept for its record kind, and runs
 * rules for lists and check boxes. The single flag m_showing silences all of them while the
 * program fills in values. The constructor connects every box once, so handlers registered later
 * with onEdit still receive changes.
 */
#include "gui/widgets/TxtBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>

namespace velmora {

namespace {

// Scans fieldBoxes linearly and returns the first row that matches both the record and the field
// name.
int txtOfField(const Field& field) {
    for (const auto& box : fieldBoxes)
        if (box.record == field.record && box.field == field.name)
            return box.txt;
    return -1; // every field has a box: FieldControls.h checks it as it compiles
}

} // namespace

// A default QLocale is the application's default locale, which is the system one unless
// QLocale::setDefault was called.
NumberFormat localNumberFormat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString(),
            locale.negativeSign().toStdString()};
}

TxtBoxes::TxtBoxes(const std::array<QLineEdit*, txtCount>& boxes, Records records, QObject* parent)
    : QObject(parent)
    , m_boxes(boxes)
    , m_records(records) {
    for (const auto& row : fieldBoxes) {
        const Field* field = fieldOf(row.record, row.field);
        // The handler is read when the signal fires, so a record kind that has no handler yet
        // simply drops the change.
        connect(box(row.txt), &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (const auto& handler = m_handlers[static_cast<std::size_t>(field->record)]; handler && !m_showing)
                handler(*field, text);
        });
    }
}

QLineEdit* TxtBoxes::box(const Field& field) const {
    return box(txtOfField(field));
}

QString TxtBoxes::text(int txt) const {
    return box(txt)->text();
}

QString TxtBoxes::text(const Field& field) const {
    return box(field)->text();
}

void TxtBoxes::set(int txt, const QString& text) {
    box(txt)->setText(text);
}

void TxtBoxes::set(const Field& field, const QString& text) {
    box(field)->setText(text);
}

void TxtBoxes::onEdit(RecordKind kind, EditHandler handler) {
    m_handlers[static_cast<std::size_t>(kind)] = std::move(handler);
}

void TxtBoxes::showing(const std::function<void()>& show) {
    // The previous value comes back on exit, so a nested showing() call leaves the flag true until
    // the outer call ends.
    const QScopedValueRollback showing(m_showing, true);
    show();
}

void TxtBoxes::onListChange(QComboBox* combo, const std::function<void()>& rule) {
    const auto unlessShowing = [this, rule] {
        if (!m_showing)
            rule();
    };
    // A new choice emits both signals, so the rule can run twice; choosing the current entry again
    // emits only activated.
    connect(combo, &QComboBox::currentTextChanged, this, unlessShowing);
    connect(combo, &QComboBox::activated, this, unlessShowing);
}

void TxtBoxes::onToggle(QCheckBox* check, const std::function<void()>& rule) {
    connect(check, &QCheckBox::toggled, this, [this, rule] {
        if (!m_showing)
            rule();
    });
}

} // namespace velmora
