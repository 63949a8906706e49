#include "gui/changes/ChangesWindow.h"

#include "gui/widgets/Accessibility.h"
#include "gui/widgets/TxtBoxes.h"
#include "gui/widgets/WindowFrame.h"
#include "save/Differences.h"
#include "save/SaveDocument.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

namespace {

// Delete on a row reverts it, as the button does.
class RevertKey : public QObject {
public:
    RevertKey(QObject* parent, std::function<void()> revert)
        : QObject(parent)
        , m_revert(std::move(revert)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            m_revert();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_revert;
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
    // Each tab's rows under its name, always open.
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAccessibleName(tr("Unsaved changes"));
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->installEventFilter(new RevertKey(this, [this] { revertPicked(); }));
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
    QTreeWidgetItem* keep = nullptr;
    for (std::size_t tab = 0; tab < m_tabs.size(); ++tab) {
        const Followed& followed = m_tabs[tab];
        if (!followed.document || !followed.document->isOpen())
            continue;
        const std::vector<ShownDifference> rows = followed.document->shownChanges(localNumberFormat());
        if (rows.empty())
            continue;
        auto* group = new QTreeWidgetItem(m_list, {followed.name});
        group->setFlags(Qt::ItemIsEnabled); // a heading: nothing to revert
        group->setData(0, Qt::AccessibleTextRole, tr("%1 tab").arg(followed.name));
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFirstColumnSpanned(true);
        for (const ShownDifference& row : rows) {
            auto* item = new QTreeWidgetItem(group, {row.caption, row.one, row.other});
            item->setData(0, Qt::AccessibleTextRole, tr("%1: saved %2, now %3").arg(row.caption, row.one, row.other));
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
    m_list->setUpdatesEnabled(true);
    m_revert->setEnabled(!m_list->selectedItems().isEmpty());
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
