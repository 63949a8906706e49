#pragma once

#include <QString>
#include <QStringList>

class QMenuBar;

namespace velmora {

// A caption as read and shown without its marker: "&&" is an ampersand, a lone "&" marks the Alt key.
QString withoutAltMarker(const QString& caption);

// The letter that Alt presses in `caption` ("&Save" gives "s"; "&&" is an ampersand), lower case, or nothing.
QString altKeyOf(const QString& caption);

// Gives each caption of a set shown together (the buttons of a box, the entries of one menu) an Alt key of its own:
// a caption's own marker stays (a translation may bring one), a caption without one gets the first letter or digit
// of it that no other caption of the set has taken (the first letters of its words first), letters passed round so that
// as many captions as can have one. A caption with no free letter stays without. Empty captions (separators) stay
// empty.
QStringList withAltKeys(const QStringList& captions);

// Gives the menu bar's titles and every menu's entries, submenus included, Alt keys of their own (withAltKeys), so
// that Alt with a title's letter opens its menu and a letter in an open menu chooses its entry; and names each menu
// after its title, which a screen reader says as the menu opens.
void giveMenusAltKeys(QMenuBar* bar);

} // namespace velmora
