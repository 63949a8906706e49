#pragma once

#include "core/fields/Field.h"

#include <QStringList>

class QComboBox;

namespace velmora {

class TxtBoxes;

// Appends the texts without choosing one: a list shows no text until something sets it.
void appendEntries(QComboBox* combo, const QStringList& texts);
void appendEntries(QComboBox* combo, CodeTable texts);
// Shows in `combo` the entry of the code in the box of `field`; a code outside its entries leaves the list.
void showCode(const TxtBoxes& boxes, QComboBox* combo, const Field& field);
// Writes the code of `combo`'s text into the box of `field`; a text outside its entries writes nothing.
void writeCode(TxtBoxes& boxes, QComboBox* combo, const Field& field);

} // namespace velmora
