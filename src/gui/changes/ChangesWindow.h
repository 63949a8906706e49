#pragma once

#include "core/fields/Field.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velmora {

class SaveDocument;

// frmChanges: what a Save of the tab in front will write, a row per changed field (a relink as one row) with the
// value as saved and the value now, in the window's words. It stays open beside the main window and follows the
// edits, Undo and Redo as they happen; "Revert Field" puts a row's saved value back as one step of the tab's
// history.
class ChangesWindow : public QWidget {
    Q_OBJECT
public:
    // Puts the saved values of these fields back, as one step.
    using RevertFields = std::function<void(const std::vector<const Field*>& fields)>;

    explicit ChangesWindow(QWidget* parent);

    // Shows the unsaved changes of `document`, the tab called `tabName`.
    void follow(const SaveDocument* document, const QString& tabName, RevertFields revert);
    // Lists the changes again, soon: many edits at once (a card, a carry-over) make one update.
    void refreshSoon();
    // Lists the changes again now.
    void refresh();
    // Puts the focus on the rows, the first row current unless one is: where the keys start as the window opens.
    void focusRows();

    [[nodiscard]] QTreeWidget* list() const { return m_list; }
    [[nodiscard]] QLabel* status() const { return m_status; }
    [[nodiscard]] QPushButton* revertButton() const { return m_revert; }

private:
    void revertPicked();
    void announceCurrentRow();

    QPointer<const SaveDocument> m_document;
    QString m_tabName;
    RevertFields m_revertFields;
    std::vector<std::vector<const Field*>> m_rowFields; // the fields of each row, in the list's order
    QLabel* m_status;
    QTreeWidget* m_list;
    QPushButton* m_revert;
    bool m_refreshing = false;
};

} // namespace velmora
