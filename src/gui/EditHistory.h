#pragma once

#include "save/SaveDocument.h"

#include <QObject>
#include <QUndoStack>

class QUndoCommand;

namespace velmora {

// A tab's history of edits, for Undo and Redo: each step is one edit of the tab's document, a field with its
// value before and after. Typing in one box is one step until the focus leaves the box; a list choice, a check
// box, a relink or a card import is a step each. A load starts the history afresh.
class EditHistory : public QObject {
public:
    EditHistory(SaveDocument& document, QObject* parent);

    [[nodiscard]] QUndoStack* stack() { return &m_stack; }
    // The record as it is now is where the history starts (after a load).
    void restart();
    // Edits made while a Batch lives become one step.
    class Batch {
    public:
        explicit Batch(EditHistory& history)
            : m_history(history) {
            m_history.beginBatch();
        }
        ~Batch() { m_history.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        EditHistory& m_history;
    };

private:
    friend class EditStep;
    void noteEdit(const Field& field, const FieldValue& before, const FieldValue& after);
    void beginBatch();
    void endBatch();
    void putBack(const Field& field, const FieldValue& value);

    SaveDocument& m_document;
    QUndoStack m_stack;
    QUndoCommand* m_batch = nullptr; // the step the edits of a Batch gather in
    int m_batching = 0;
    bool m_applying = false;
    // Typing counts as one step while it stays in one box; a move of the focus starts the next one.
    quint64 m_typingRun = 0;
};

} // namespace velmora
