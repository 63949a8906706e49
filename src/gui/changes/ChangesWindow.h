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

// frmChanges: what a Save of each tab will write, grouped under the tab's name (the tab in front first): a row per
// changed field (a relink, an unlock check box as one row) with the value as saved and the value now, in the
// window's words. It stays open beside the main window and follows the edits, Undo and Redo as they happen;
// "Revert Field" puts a row's saved value back as one step of its tab's history.
class ChangesWindow : public QWidget {
    Q_OBJECT
public:
    // Puts the saved values of these fields back, as one step.
    using RevertFields = std::function<void(const std::vector<const Field*>& fields)>;
    // A tab whose unsaved changes the window lists.
    struct Tab {
        const SaveDocument* document;
        QString name; // "Master League"
        RevertFields revert;
    };

    explicit ChangesWindow(QWidget* parent);

    // Shows the unsaved changes of `tabs`, in this order.
    void follow(const std::vector<Tab>& tabs);
    // Lists the changes again, soon: many edits at once (a card, a carry-over) make one update.
    void refreshSoon();
    // Lists the changes again now.
    void refresh();
    // Puts the window beside `owner`, clear of its menu and tabs: to its right, else to its left, else as low on
    // the screen as it goes below the owner's top `keepClear` pixels.
    void placeBeside(const QWidget* owner, int keepClear);
    // Puts the focus on the rows, the first row current unless one is: where the keys start as the window opens.
    void focusRows();

    [[nodiscard]] QTreeWidget* list() const { return m_list; }
    [[nodiscard]] QLabel* status() const { return m_status; }
    [[nodiscard]] QPushButton* revertButton() const { return m_revert; }

private:
    void revertPicked();
    void announceCurrentRow();

    struct Followed {
        QPointer<const SaveDocument> document;
        QString name;
        RevertFields revert;
    };
    // What a row of the list stands for: its tab and its fields.
    struct RowFields {
        std::size_t tab;
        std::vector<const Field*> fields;
    };

    std::vector<Followed> m_tabs;
    std::vector<RowFields> m_rowFields; // by the number each row item holds
    QLabel* m_status;
    QTreeWidget* m_list;
    QPushButton* m_revert;
    bool m_refreshing = false;
};

} // namespace velmora
