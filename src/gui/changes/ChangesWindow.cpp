#include "gui/changes/ChangesWindow.h"

#include "gui/widgets/Accessibility.h"
#include "gui/widgets/TxtBoxes.h"
#include "gui/widgets/WindowFrame.h"
#include "save/Differences.h"
#include "save/SaveDocument.h"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Delete on a row reverts it, as the button does; the focus coming to the list names its row.
class ListKeys : public QObject {
public:
    ListKeys(QObject* parent, std::function<void()> revert, std::function<void()> focused)
        : QObject(parent)
        , m_revert(std::move(revert))
        , m_focused(std::move(focused)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            m_revert();
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            const bool handled = QObject::eventFilter(watched, event);
            QTimer::singleShot(0, this, m_focused); // after the list's own focus event
            return handled;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_revert;
    std::function<void()> m_focused;
};

} // namespace

ChangesWindow::ChangesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_status(new QLabel(this))
    , m_list(new QTreeWidget(this))
    , m_revert(new QPushButton(tr("&Revert Field"), this)) {
    setObjectName(QStringLiteral("frmChanges"));
    setProperty(programWindowProperty, true); // announced as a window of its own
    useProgramFont(this);
    setWindowTitle(tr("Unsaved Changes"));
    m_status->setObjectName(QStringLiteral("lblChanges"));
    m_status->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("lstChanges"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Field"), tr("Saved"), tr("Now")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAccessibleName(tr("Unsaved changes"));
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->installEventFilter(new ListKeys(
        this, [this] { revertPicked(); }, [this] { announceCurrentRow(); }));
    m_status->setBuddy(m_list);
    m_revert->setObjectName(QStringLiteral("cmdRevertField"));
    m_revert->setEnabled(false);
    connect(m_revert, &QPushButton::clicked, this, &ChangesWindow::revertPicked);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_revert->setEnabled(!m_list->selectedItems().isEmpty()); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_revert);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(640, 320); // wide enough for a relink's three values in each column
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence::Cancel); // Escape closes it, as it closes a dialog
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void ChangesWindow::follow(const SaveDocument* document, const QString& tabName, RevertFields revert) {
    m_document = document;
    m_tabName = tabName;
    m_revertFields = std::move(revert);
    refresh();
}

void ChangesWindow::refreshSoon() {
    if (std::exchange(m_refreshing, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_refreshing = false;
        refresh();
    });
}

void ChangesWindow::refresh() {
    const std::vector<ShownDifference> rows = m_document && m_document->isOpen()
                                                  ? m_document->shownChanges(localNumberFormat())
                                                  : std::vector<ShownDifference>{};
    // The row picked stays picked while it is listed: the list follows typing in a box.
    const QString picked = m_list->currentItem() ? m_list->currentItem()->text(0) : QString();
    m_status->setText(rows.empty() ? tr("No unsaved changes")
                                   : tr("Unsaved changes on the %1 tab, as a Save will write them:").arg(m_tabName));
    // What a screen reader adds to the window's title: which tab, and how many rows; an empty list says itself that it
    // is empty (the two would be read one after the other as the window opens).
    const QString heading =
        rows.empty() ? QString() : tr("Unsaved changes on the %1 tab: %2").arg(m_tabName).arg(rows.size());
    if (accessibleDescription() != heading)
        setAccessibleDescription(heading);
    if (const QString empty = rows.empty() ? tr("No unsaved changes") : QString();
        m_list->accessibleDescription() != empty)
        m_list->setAccessibleDescription(empty);
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_rowFields.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const ShownDifference& row : rows) {
        auto* item = new QTreeWidgetItem({row.caption, row.one, row.other});
        // Each cell says what it holds ("Attack", "saved 55", "now 12"), and a screen reader reads the row whole.
        item->setData(1, Qt::AccessibleTextRole, tr("saved %1").arg(row.one));
        item->setData(2, Qt::AccessibleTextRole, tr("now %1").arg(row.other));
        items << item;
        m_rowFields.push_back(row.fields);
    }
    m_list->addTopLevelItems(items);
    for (QTreeWidgetItem* item : std::as_const(items))
        if (item->text(0) == picked)
            m_list->setCurrentItem(item);
    m_list->setUpdatesEnabled(true);
    m_revert->setEnabled(!m_list->selectedItems().isEmpty());
}

void ChangesWindow::focusRows() {
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus(Qt::OtherFocusReason);
}

void ChangesWindow::announceCurrentRow() {
    // The list takes the focus as the window comes up, before its row is current for assistive technology: the row
    // is named as the focus, so that it is read with its values and not only the list's name.
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item || !m_list->hasFocus())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(m_list->indexOfTopLevelItem(item), 0) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void ChangesWindow::revertPicked() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item || !m_revertFields)
        return;
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || static_cast<std::size_t>(row) >= m_rowFields.size())
        return;
    m_revertFields(m_rowFields[static_cast<std::size_t>(row)]);
    refresh();
}

} // namespace velmora
