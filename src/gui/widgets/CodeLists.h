#pragma once

#include "core/fields/Field.h"

#include <QStringList>

class QComboBox;

namespace velmora {

class TxtBoxes;

// Appends the texts without choosing one: a list shows no text until something sets it.
void appendEntries(QComboBox* combo, const QStringList& texts);
void appendEntries(QComboBox* combo, CodeTable texts);
// Shows in `combo` the entry of the code in the box of `field`; a code outside its entries shows as itself, so that
// the list never shows a value the record does not hold.
void showCode(const TxtBoxes& boxes, QComboBox* combo, const Field& field);
// Writes the code of `combo`'s text into the box of `field`; a text outside its entries writes nothing.
void writeCode(TxtBoxes& boxes, QComboBox* combo, const Field& field);
// Keeps `combo`, a list over the box of `field`, to what the record holds: typing an entry's exact text takes it
// at once, and when the list loses the focus, Return is pressed in it or a command's key is pressed, it shows the
// entry of the value the record holds (the value itself where no entry stands for it) and any other typed text is
// gone, in the list and in the box behind it. What the list shows is then what a Save writes.
void keepToEntries(TxtBoxes& boxes, QComboBox* combo, const Field& field);

} // namespace velmora
