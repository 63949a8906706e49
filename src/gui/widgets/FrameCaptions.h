#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

namespace velmora {

// `relations` without a frame as the label of a control inside it. Qt names every control in a frame with a caption
// as labelled by the frame, and a screen reader says the frame's caption again as the control's own label ("General
// panel, General panel"); a frame is read once, as the focus enters it.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
withoutFrameCaptions(QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations);

} // namespace velmora
