#pragma once

#include "save/SaveDocument.h"

#include <QObject>
#include <QUndoStack>
#include <functional>

class QWidget;

namespace velmora {

// A tab's history of edits, for Undo and Redo: each step is the record as it stood before and after. Typing in
// one box is one step until the focus leaves the box; a list choice, a check box, a relink or a card import is
// a step each. A load starts the history afresh.
class EditHistory : public QObject {
public:
    // `show` fills the tab from its record again.
    EditHistory(SaveDocument& document, std::function<void()> show, QObject* parent);

    [[nodiscard]] QUndoStack* stack() { return &m_stack; }
    // The record as it is now is where the history starts (after a load).
    void restart();
    // The record may have changed: a new step when it differs from the last one noted.
    void noteChange();
    // Changes made while a Batch lives become one step.
    class Batch {
    public:
        explicit Batch(EditHistory& history)
            : m_history(history) {
            ++m_history.m_batching;
        }
        ~Batch() {
            --m_history.m_batching;
            m_history.noteChange();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        EditHistory& m_history;
    };

private:
    friend class EditStep;
    void apply(const SaveDocument::Snapshot& values);

    SaveDocument& m_document;
    std::function<void()> m_show;
    QUndoStack m_stack;
    SaveDocument::Snapshot m_last;
    int m_batching = 0;
    bool m_applying = false;
    // Typing counts as one step while it stays in one box; a move of the focus starts the next one.
    quint64 m_typingRun = 0;
};

} // namespace velmora
