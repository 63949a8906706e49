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
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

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

// The row of `item` as assistive technology counts them: every shown row above it, headings included.
int shownRowOf(QTreeWidget* list, const QTreeWidgetItem* item) {
    int row = 0;
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        if (*it == item)
            return row;
        if (!(*it)->isHidden())
            ++row;
    }
    return -1;
}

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
    // Each tab's rows under its name, always open.
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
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

void ChangesWindow::follow(const std::vector<Tab>& tabs) {
    m_tabs.clear();
    for (const Tab& tab : tabs)
        m_tabs.push_back({tab.document, tab.name, tab.revert});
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
    // The row picked stays picked while it is listed: the list follows typing in a box.
    const QTreeWidgetItem* current = m_list->currentItem();
    const QString pickedTab = current && current->parent() ? current->parent()->text(0) : QString();
    const QString pickedRow = current && current->parent() ? current->text(0) : QString();
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_rowFields.clear();
    QStringList headings;
    QTreeWidgetItem* keep = nullptr;
    for (std::size_t tab = 0; tab < m_tabs.size(); ++tab) {
        const Followed& followed = m_tabs[tab];
        if (!followed.document || !followed.document->isOpen())
            continue;
        const std::vector<ShownDifference> rows = followed.document->shownChanges(localNumberFormat());
        if (rows.empty())
            continue;
        headings << tr("Unsaved changes on the %1 tab: %2").arg(followed.name).arg(rows.size());
        auto* group = new QTreeWidgetItem(m_list, {followed.name});
        group->setFlags(Qt::ItemIsEnabled); // a heading: nothing to revert
        group->setData(0, Qt::AccessibleTextRole, tr("%1 tab").arg(followed.name));
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFirstColumnSpanned(true);
        for (const ShownDifference& row : rows) {
            auto* item = new QTreeWidgetItem(group, {row.caption, row.one, row.other});
            // Each cell says what it holds ("Attack", "saved 55", "now 12"), and a screen reader reads the row whole.
            item->setData(1, Qt::AccessibleTextRole, tr("saved %1").arg(row.one));
            item->setData(2, Qt::AccessibleTextRole, tr("now %1").arg(row.other));
            item->setData(0, Qt::UserRole, static_cast<qulonglong>(m_rowFields.size()));
            m_rowFields.push_back({tab, row.fields});
            if (followed.name == pickedTab && row.caption == pickedRow)
                keep = item;
        }
    }
    m_list->expandAll();
    m_status->setText(m_rowFields.empty() ? tr("No unsaved changes")
                                          : tr("Unsaved changes of each tab, as its Save will write them:"));
    if (keep)
        m_list->setCurrentItem(keep);
    // What a screen reader adds to the window's title: which tabs, and how many rows each; an empty list says itself
    // that it is empty (the two would be read one after the other as the window opens).
    if (const QString heading = headings.join(QStringLiteral("; ")); accessibleDescription() != heading)
        setAccessibleDescription(heading);
    if (const QString empty = m_rowFields.empty() ? tr("No unsaved changes") : QString();
        m_list->accessibleDescription() != empty)
        m_list->setAccessibleDescription(empty);
    m_list->setUpdatesEnabled(true);
    m_revert->setEnabled(!m_list->selectedItems().isEmpty());
}

void ChangesWindow::focusRows() {
    if (!m_list->currentItem())
        if (const QTreeWidgetItem* first = m_list->topLevelItem(0); first && first->childCount() > 0)
            m_list->setCurrentItem(first->child(0));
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
    QAccessibleInterface* cell = table ? table->cellAt(shownRowOf(m_list, item), 0) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void ChangesWindow::revertPicked() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item || !item->parent())
        return;
    const auto row = item->data(0, Qt::UserRole).toULongLong();
    if (row >= m_rowFields.size())
        return;
    const RowFields& fields = m_rowFields[row];
    if (const RevertFields& revert = m_tabs[fields.tab].revert)
        revert(fields.fields);
    refresh();
}

void ChangesWindow::placeBeside(const QWidget* owner, int keepClear) {
    const QScreen* screen = owner->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // Before it is first shown the window has no frame of its own yet: the owner's frame tells its size.
    const QMargins frameMargins(
        owner->geometry().left() - ownerFrame.left(), owner->geometry().top() - ownerFrame.top(),
        ownerFrame.right() - owner->geometry().right(), ownerFrame.bottom() - owner->geometry().bottom());
    QSize frame = size().grownBy(frameMargins);
    constexpr int gap = 8;
    const auto fitsAt = [&](int left) {
        return left >= available.left() && left + frame.width() <= available.right() + 1;
    };
    const int top = std::clamp(ownerFrame.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (const int right = ownerFrame.right() + 1 + gap; fitsAt(right)) {
        move(right, top);
        return;
    }
    if (const int left = ownerFrame.left() - gap - frame.width(); fitsAt(left)) {
        move(left, top);
        return;
    }
    // No room beside it: over the owner's lower part, below its menu and tabs, at the screen's right edge.
    const int below = owner->mapToGlobal(QPoint(0, keepClear)).y() + gap;
    if (below + frame.height() > available.bottom() + 1) {
        const int height = std::max(available.bottom() + 1 - below, minimumSizeHint().height());
        resize(width(), height - frameMargins.top() - frameMargins.bottom());
        frame = size().grownBy(frameMargins);
    }
    move(std::max(available.left(), available.right() + 1 - frame.width()), below);
}

} // namespace velmora
