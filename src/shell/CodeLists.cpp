/*
 * Fills the main window's lists and keeps each list in step with its code box. A code in the box
 * selects the matching text in the list, and a chosen text writes its code back into the box.
 */
#include "shell/CodeLists.h"

#include "shell/MainWindow.h"
#include "shell/TextCodec.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace velmora {

void appendEntries(QComboBox* combo, const QStringList& texts) {
    // Blocking signals keeps the added entries and the cleared choice from running the list's
    // rules.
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

void showCode(MainWindow& window, QComboBox* combo, const CodeList& list) {
    if (const auto text = textForCode(list.texts, window.txt(list.txt)->text().toStdString()))
        combo->setCurrentText(qtText(*text));
}

void writeCode(MainWindow& window, QComboBox* combo, const CodeList& list) {
    // setTxt changes the box, which runs the field sweep into the record.
    if (const auto code = codeForText(list.texts, combo->currentText().toStdString()))
        window.setTxt(list.txt, QString::number(*code));
}

} // namespace velmora
