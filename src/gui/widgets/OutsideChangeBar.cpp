#include "gui/widgets/OutsideChangeBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

constexpr int margin = 4;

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
    place();
    show();
    raise();
}

void OutsideChangeBar::dismiss() {
    hide();
}

QString OutsideChangeBar::text() const {
    return isHidden() ? QString() : m_text->text();
}

bool OutsideChangeBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void OutsideChangeBar::place() {
    const int width = std::max(0, parentWidget()->width() - 2 * margin);
    // As tall as the text needs at this width: a wrapped label's own size hint asks for far more.
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setGeometry(margin, margin, width, height);
}

} // namespace velmora
