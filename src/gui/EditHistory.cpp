#include "gui/EditHistory.h"

#include <QApplication>
#include <QComboBox>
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

bool sameValues(const SaveDocument::Snapshot& a, const SaveDocument::Snapshot& b) {
    return a.index() == b.index() && std::visit(
                                         [&b](const auto& record) {
                                             using Record = std::decay_t<decltype(record)>;
                                             return record.values() == std::get<Record>(b).values();
                                         },
                                         a);
}

} // namespace

class EditStep final : public QUndoCommand {
public:
    EditStep(EditHistory& history, SaveDocument::Snapshot before, SaveDocument::Snapshot after, const QWidget* box,
             quint64 run)
        : m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_box(box)
        , m_run(run) {}

    [[nodiscard]] int id() const override { return m_box ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const EditStep*>(other);
        if (next->m_box != m_box || next->m_run != m_run)
            return false;
        m_after = next->m_after;
        return true;
    }
    void undo() override { m_history.apply(m_before); }
    void redo() override {
        // Pushed after the edit happened: the first redo has nothing to do.
        if (m_done)
            m_history.apply(m_after);
        m_done = true;
    }

private:
    EditHistory& m_history;
    SaveDocument::Snapshot m_before;
    SaveDocument::Snapshot m_after;
    const QWidget* m_box;
    quint64 m_run;
    bool m_done = false;
};

EditHistory::EditHistory(SaveDocument& document, std::function<void()> show, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_show(std::move(show))
    , m_last(document.snapshot()) {
    connect(qApp, &QApplication::focusChanged, this, [this] { ++m_typingRun; });
}

void EditHistory::restart() {
    m_stack.clear();
    m_last = m_document.snapshot();
}

void EditHistory::noteChange() {
    if (m_applying || m_batching > 0)
        return;
    SaveDocument::Snapshot now = m_document.snapshot();
    if (sameValues(now, m_last))
        return;
    m_stack.push(new EditStep(*this, m_last, now, typingBox(), m_typingRun));
    m_last = std::move(now);
}

void EditHistory::apply(const SaveDocument::Snapshot& values) {
    {
        const QScopedValueRollback applying(m_applying, true);
        m_document.restore(values);
        m_show();
        m_last = m_document.snapshot();
    }
    // A step back into another box is not typing that goes on from where it was.
    ++m_typingRun;
}

} // namespace velmora
