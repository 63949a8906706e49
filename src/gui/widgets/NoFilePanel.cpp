#include "gui/widgets/NoFilePanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

NoFilePanel::NoFilePanel(const Texts& texts, QWidget* above, std::function<void(const QString& file)> open)
    : QFrame(above->parentWidget())
    , m_texts(texts)
    , m_above(above)
    , m_open(std::move(open))
    , m_status(new QLabel(this))
    , m_buttons(new QVBoxLayout) {
    setObjectName(QStringLiteral("NoFilePanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(texts.noFile, this);
    title->setObjectName(QStringLiteral("lblNoFile"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("lblFound"));
    m_status->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(m_status);
    layout->addLayout(m_buttons);
    layout->addStretch();
    parentWidget()->installEventFilter(this);
    cover();
}

void NoFilePanel::offer(const QStringList& files) {
    m_files = files;
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_status->setText(files.isEmpty() ? m_texts.noneFound : m_texts.found);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        auto* button = new QPushButton(QCoreApplication::translate("velmora::NoFilePanel", "Open %1")
                                           .arg(name)
                                           .replace(QLatin1Char('&'), QStringLiteral("&&")),
                                       this);
        button->setObjectName(QStringLiteral("cmd_Open_") + name);
        button->setToolTip(file);
        connect(button, &QPushButton::clicked, this, [this, file] { m_open(file); });
        m_buttons->addWidget(button, 0, Qt::AlignLeft);
    }
}

bool NoFilePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        cover();
    return QFrame::eventFilter(watched, event);
}

void NoFilePanel::cover() {
    const int margin = m_above->x();
    setGeometry(margin, margin, std::max(0, parentWidget()->width() - 2 * margin),
                std::max(0, m_above->y() - 2 * margin));
}

} // namespace velmora
