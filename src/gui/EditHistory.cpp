#include "gui/EditHistory.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QUndoCommand>

namespace velmora {

namespace {

// The box being typed into, if the focus is in one: a list's own line edit is a choice, not typing.
const QWidget* typingBox() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box && !qobject_cast<QComboBox*>(box->parentWidget()) ? box : nullptr;
}

} // namespace

// One edit of one field. Steps typed into one box, one after another, merge into one.
class EditStep final : public QUndoCommand {
public:
    EditStep(EditHistory& history, const Field& field, FieldValue before, FieldValue after, const QWidget* box,
             quint64 run, QUndoCommand* parent)
        : QUndoCommand(parent)
        , m_history(history)
        , m_field(field)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_box(box)
        , m_run(run) {}

    [[nodiscard]] int id() const override { return m_box ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const EditStep*>(other);
        if (&next->m_field != &m_field || next->m_box != m_box || next->m_run != m_run)
            return false;
        m_after = next->m_after;
        // Typed back to where it started: the step has nothing left to undo.
        setObsolete(m_after == m_before);
        return true;
    }
    void undo() override { m_history.putBack(m_field, m_before); }
    void redo() override {
        // Pushed after the edit happened: the first redo has nothing to do.
        if (m_done)
            m_history.putBack(m_field, m_after);
        m_done = true;
    }

private:
    EditHistory& m_history;
    const Field& m_field;
    FieldValue m_before;
    FieldValue m_after;
    const QWidget* m_box;
    quint64 m_run;
    bool m_done = false;
};

EditHistory::EditHistory(SaveDocument& document, QObject* parent)
    : QObject(parent)
    , m_document(document) {
    connect(qApp, &QApplication::focusChanged, this, [this] { ++m_typingRun; });
    connect(&m_document, &SaveDocument::edited, this,
            [this](const Field* field, const FieldValue& before, const FieldValue& after) {
                noteEdit(*field, before, after);
            });
}

void EditHistory::restart() {
    m_stack.clear();
}

void EditHistory::noteEdit(const Field& field, const FieldValue& before, const FieldValue& after) {
    if (m_applying)
        return;
    if (m_batching > 0) {
        if (!m_batch)
            m_batch = new QUndoCommand;
        new EditStep(*this, field, before, after, nullptr, m_typingRun, m_batch);
        return;
    }
    m_stack.push(new EditStep(*this, field, before, after, typingBox(), m_typingRun, nullptr));
}

void EditHistory::beginBatch() {
    ++m_batching;
}

void EditHistory::endBatch() {
    if (--m_batching > 0 || !m_batch)
        return;
    // Pushing runs the step's redo, which its edits, done already, pass over.
    m_stack.push(std::exchange(m_batch, nullptr));
}

void EditHistory::putBack(const Field& field, const FieldValue& value) {
    {
        const QScopedValueRollback applying(m_applying, true);
        m_document.putBack(field, value);
    }
    // A step back into another box is not typing that goes on from where it was.
    ++m_typingRun;
}

} // namespace velmora
