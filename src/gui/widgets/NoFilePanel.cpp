#include "gui/widgets/NoFilePanel.h"

#include "core/file/RawFile.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Why `file` cannot be opened for reading, in the system's words, or empty text: opened without waiting (a pipe or
// a device is refused at once) and closed again, nothing read.
QString whyUnreadable(const QString& file) {
    try {
        const RawFile opened(toPath(file), RawFile::Mode::Read);
        return {};
    } catch (const std::system_error& error) {
        return reasonText(error.code());
    }
}

// The button of a save that cannot be opened: greyed, with the reason beside it.
void showUnreadable(QPushButton* button, QLabel* why, const QString& reason) {
    const QString text = QCoreApplication::translate("velmora::NoFilePanel", "Cannot be read: %1").arg(reason);
    button->setEnabled(false);
    button->setAccessibleDescription(text);
    why->setText(text);
    why->show();
}

} // namespace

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
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* button = new QPushButton(QCoreApplication::translate("velmora::NoFilePanel", "Open %1")
                                           .arg(name)
                                           .replace(QLatin1Char('&'), QStringLiteral("&&")),
                                       row);
        button->setObjectName(QStringLiteral("cmd_Open_") + name);
        button->setToolTip(file);
        auto* why = new QLabel(row);
        why->setObjectName(QStringLiteral("lblWhy_") + name);
        why->setWordWrap(true);
        why->hide();
        line->addWidget(button);
        line->addWidget(why, 1);
        line->addStretch(); // the button keeps its own width while no reason shows
        // Opening a save that cannot be read changes nothing and says nothing (the tab stays as it was): the panel
        // says why in its place.
        if (const QString reason = whyUnreadable(file); !reason.isEmpty())
            showUnreadable(button, why, reason);
        connect(button, &QPushButton::clicked, this, [this, file, button, why] {
            // It may have stopped being readable since it was offered.
            if (const QString reason = whyUnreadable(file); !reason.isEmpty())
                showUnreadable(button, why, reason);
            else
                m_open(file);
        });
        m_buttons->addWidget(row);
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
