#include "gui/widgets/TxtBoxes.h"

#include "save/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QStringList>

namespace velmora {

NumberFormat localNumberFormat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString(),
            locale.negativeSign().toStdString()};
}

TxtBoxes::TxtBoxes(const std::array<QLineEdit*, txtCount>& boxes, Records records, std::function<void()> swept,
                   QObject* parent)
    : QObject(parent)
    , m_boxes(boxes)
    , m_records(records)
    , m_swept(std::move(swept)) {
    for (auto* box : m_boxes)
        connect(box, &QLineEdit::textChanged, this, &TxtBoxes::sweep);
}

QString TxtBoxes::text(int index) const {
    return box(index)->text();
}

void TxtBoxes::set(int index, const QString& text) {
    box(index)->setText(text);
}

void TxtBoxes::sweep() {
    if (m_filling)
        return;
    TxtTexts texts;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        texts[i] = m_boxes[i]->text().toStdString();
    sweepFields(texts, m_records, localNumberFormat());
    if (m_swept)
        m_swept();
}

void TxtBoxes::fill(TxtRange range, const std::function<void()>& showControls) {
    const auto format = localNumberFormat();
    QStringList shown;
    for (int i = range.first; i <= range.last; ++i) {
        if (i == nameTxt) {
            // A text box cannot hold a zero character: the name shows up to its first one.
            const auto name = m_records.legend.Name();
            shown << fromCodePage(std::string_view(name).substr(0, name.find('\0')));
        } else {
            shown << QString::fromStdString(displayText(txtBindings[static_cast<std::size_t>(i)], m_records, format));
        }
    }
    {
        const QScopedValueRollback filling(m_filling, true);
        for (int i = range.first; i <= range.last; ++i)
            set(i, shown[i - range.first]);
        if (showControls)
            showControls();
    }
    sweep();
}

void TxtBoxes::onListChange(QComboBox* combo, const std::function<void()>& rule) {
    const auto unlessFilling = [this, rule] {
        if (!m_filling)
            rule();
    };
    connect(combo, &QComboBox::currentTextChanged, this, unlessFilling);
    connect(combo, &QComboBox::activated, this, unlessFilling);
}

void TxtBoxes::onToggle(QCheckBox* check, const std::function<void()>& rule) {
    connect(check, &QCheckBox::toggled, this, [this, rule] {
        if (!m_filling)
            rule();
    });
}

} // namespace velmora
