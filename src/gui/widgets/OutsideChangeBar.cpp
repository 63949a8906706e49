#include "gui/widgets/OutsideChangeBar.h"

#include "gui/widgets/Accessibility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr int margin = 4;

// How much taller than its table the window is now, for the lines its tabs show.
constexpr char roomProperty[] = "velmoraOutsideLineRoom";

bool hasFixedHeight(const QWidget* widget) {
    return widget->minimumHeight() == widget->maximumHeight();
}

// Grows `widget` and what holds it, up to its window, by `grow` pixels (less when negative); what stands below
// each of them (the save folder's box below the tabs) moves down with its bottom edge.
void growUpwards(QWidget* widget, int grow) {
    for (QWidget* holder = widget; holder; holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        if (QWidget* parent = holder->isWindow() ? nullptr : holder->parentWidget(); parent && !parent->layout())
            for (QWidget* below : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (below != holder && !below->isWindow() && below->y() >= holder->geometry().bottom())
                    below->move(below->x(), below->y() + grow);
        if (hasFixedHeight(holder))
            holder->setFixedHeight(holder->maximumHeight() + grow);
        else
            holder->resize(holder->width(), holder->height() + grow);
    }
}

} // namespace

OutsideChangeBar::OutsideChangeBar(QWidget* page)
    : QFrame(page)
    , m_text(new QLabel(this))
    , m_buttons(new QHBoxLayout) {
    setObjectName(QStringLiteral("OutsideChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    // The tool-tip colours: a note beside the work, readable in light and dark themes alike.
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    m_text->setObjectName(QStringLiteral("lblOutsideChange"));
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 4, 2);
    layout->setSpacing(4);
    m_buttons->setSpacing(4);
    layout->addWidget(m_text, 1);
    layout->addLayout(m_buttons);
    hide();
    page->installEventFilter(this);
}

void OutsideChangeBar::say(const QString& text, const std::vector<Action>& actions, const QString& detail) {
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_text->setText(text);
    m_text->setToolTip(detail);
    setAccessibleName(text);
    setAccessibleDescription(detail);
    for (const Action& action : actions) {
        auto* button = new QPushButton(action.text, this);
        button->setObjectName(action.objectName);
        connect(button, &QPushButton::clicked, this, action.run);
        m_buttons->addWidget(button);
    }
    auto* dismiss = new QPushButton(QCoreApplication::translate("velmora::OutsideChangeBar", "Dismiss"), this);
    dismiss->setObjectName(QStringLiteral("cmdDismiss"));
    connect(dismiss, &QPushButton::clicked, this, &OutsideChangeBar::dismiss);
    m_buttons->addWidget(dismiss);
    for (int i = 0; i < m_buttons->count(); ++i)
        m_buttons->itemAt(i)->widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    show();
    place();
    putButtonsFirstInTabOrder();
    // A screen reader says the line where the player is, without taking the focus from the box being typed in.
    announce(window(), text);
}

void OutsideChangeBar::dismiss() {
    hide();
    shiftPageBy(0);
}

QString OutsideChangeBar::text() const {
    return isHidden() ? QString() : m_text->text();
}

bool OutsideChangeBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        place();
    return QFrame::eventFilter(watched, event);
}

void OutsideChangeBar::place() {
    const int width = std::max(0, parentWidget()->width() - 2 * margin);
    // As tall as the wrapped text at this width needs, and never less than the buttons: the layout is brought up
    // to date first, so that a new text is not measured by the last one's lines.
    layout()->invalidate();
    layout()->activate();
    const int height = std::max(layout()->totalHeightForWidth(width), layout()->totalMinimumSize().height());
    setGeometry(margin, margin, width, height);
    shiftPageBy(height + margin);
}

void OutsideChangeBar::shiftPageBy(int shift) {
    // Unchanged (a dismiss at every load, a resize of the page) moves nothing and grows nothing.
    const int move = shift - std::exchange(m_shift, shift);
    if (move == 0)
        return;
    QWidget* page = parentWidget();
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != this && !control->isWindow())
            control->move(control->x(), control->y() + move);
    // The window is as much taller as the tallest line of its tabs needs.
    QWidget* window = page->window();
    int room = 0;
    for (const OutsideChangeBar* bar : window->findChildren<OutsideChangeBar*>())
        room = std::max(room, bar->m_shift);
    if (const int grow = room - window->property(roomProperty).toInt(); grow != 0 && page->parentWidget()) {
        window->setProperty(roomProperty, room);
        growUpwards(page->parentWidget(), grow);
    }
}

void OutsideChangeBar::putButtonsFirstInTabOrder() {
    QWidget* page = parentWidget();
    // The page's first control in the Tab order, as it stands apart from the line.
    QWidget* first = nullptr;
    for (QWidget* next = page->nextInFocusChain(); next && next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && !isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)) {
            first = next;
            break;
        }
    if (!first)
        return;
    // Qt orders only widgets that take the focus: the buttons follow the last such widget before the page's first.
    QWidget* before = first->previousInFocusChain();
    while (before != first && (isAncestorOf(before) || before->focusPolicy() == Qt::NoFocus))
        before = before->previousInFocusChain();
    for (int i = 0; i < m_buttons->count(); ++i) {
        QWidget* button = m_buttons->itemAt(i)->widget();
        QWidget::setTabOrder(before, button);
        before = button;
    }
}

} // namespace velmora
