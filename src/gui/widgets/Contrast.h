#pragma once

#include <QColor>

class QLineEdit;

namespace velmora {

// How far apart two colours are for the eye: the WCAG contrast ratio, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The blue of a frame's caption on `background`: pure blue where it stands 7 to 1 (white and the usual light
// greys); on a dark window the same blue lightened, on a greyer light one deepened, until it does. The thin
// strokes of a small caption, blended with the background at their edges, then still stand well over 4.5 to 1
// as rendered.
QColor captionBlue(const QColor& background);

// Keeps the placeholder text of `box` ("file name") readable whatever the palette: the palette's own grey is made
// for light boxes and all but vanishes on a dark one. It is moved towards the box's text colour until it stands
// 7 to 1 against the box, again now and whenever the palette changes.
void keepPlaceholderReadable(QLineEdit* box);

} // namespace velmora
