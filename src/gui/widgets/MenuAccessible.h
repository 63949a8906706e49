#pragma once

#include <QString>

class QAccessibleInterface;
class QAction;
class QKeySequence;

namespace velmora {

// An entry of a menu or of the menu bar as assistive technology reads it: its caption, whether it is checked, and
// its keys, its letter (Alt with the letter on the menu bar) and its shortcut. Qt 6.4 offers a screen reader on
// Linux no keys for an entry, so the entries are read without their shortcuts. The keys go out as AT-SPI's
// "letter;path;shortcut", which is what a screen reader reads an entry's shortcut from. Null for an action that is in
// no menu.
QAccessibleInterface* menuEntryAccessible(QAction* action);

// `key` as AT-SPI writes a key ("<Control><Shift>o", "<Control>Page_Down", "F1").
QString atSpiKeyName(const QKeySequence& key);

} // namespace velmora
