#include "gui/widgets/CodeLists.h"

#include "gui/widgets/TxtBoxes.h"
#include "save/TextCodec.h"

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
        entries << qtText(text);
    appendEntries(combo, entries);
}

void showCode(const TxtBoxes& boxes, QComboBox* combo, const CodeList& list) {
    if (const auto text = textForCode(list.texts, boxes.text(list.txt).toStdString()))
        combo->setCurrentText(qtText(*text));
}

void writeCode(TxtBoxes& boxes, QComboBox* combo, const CodeList& list) {
    if (const auto code = codeForText(list.texts, combo->currentText().toStdString()))
        boxes.set(list.txt, QString::number(*code));
}

} // namespace velmora
