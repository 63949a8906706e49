#pragma once

#include "shell/CodeTable.h"

#include <QStringList>

class QComboBox;

namespace velmora {

class MainWindow;

// Appends the texts without choosing one: a list shows no text until something sets it.
void appendEntries(QComboBox* combo, const QStringList& texts);
void appendEntries(QComboBox* combo, CodeTable texts);
// Shows the text of the code in the list's code box; a code outside the table leaves the list.
void showCode(MainWindow& window, const CodeList& list);
// Writes the code of the list's text into its code box; a text outside the table writes nothing.
void writeCode(MainWindow& window, const CodeList& list);
QComboBox* comboOf(MainWindow& window, const CodeList& list);

} // namespace velmora
