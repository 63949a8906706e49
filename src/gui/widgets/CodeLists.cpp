#include "gui/widgets/CodeLists.h"

#include "gui/widgets/TxtBoxes.h"
#include "save/common/TextCodec.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velmora {

void appendEntries(QComboBox* combo, const QStringList& texts) {
    const QSignalBlocker quiet(combo);
    combo->addItems(texts);
    combo->setCurrentIndex(-1);
}

void appendEntries(QComboBox* combo, CodeTable texts) {
    QStringList entries;
    for (const auto text : texts)
        entries << translatedText("velmora::CodeList", text);
    appendEntries(combo, entries);
}

// An entry's position is its code: the shown text may be a translation, and only the list knows it.
void showCode(const TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    const QString code = boxes.text(field);
    for (int entry = 0; entry < combo->count() && entry < static_cast<int>(field.entries.size()); ++entry)
        if (code == QString::number(entry))
            combo->setCurrentText(combo->itemText(entry));
}

void writeCode(TxtBoxes& boxes, QComboBox* combo, const Field& field) {
    const int entry = combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 && entry < static_cast<int>(field.entries.size()))
        boxes.set(field, QString::number(entry));
}

} // namespace velmora
