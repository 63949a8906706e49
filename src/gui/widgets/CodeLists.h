#pragma once

#include "core/fields/CodeTable.h"

#include <QStringList>

class QComboBox;

namespace velmora {

class TxtBoxes;

// Appends the texts without choosing one: a list shows no text until something sets it.
void appendEntries(QComboBox* combo, const QStringList& texts);
void appendEntries(QComboBox* combo, CodeTable texts);
// Shows in `combo` the text of the code in the list's code box; a code outside the table leaves the list.
void showCode(const TxtBoxes& boxes, QComboBox* combo, const CodeList& list);
// Writes the code of `combo`'s text into the list's code box; a text outside the table writes nothing.
void writeCode(TxtBoxes& boxes, QComboBox* combo, const CodeList& list);

} // namespace velmora
