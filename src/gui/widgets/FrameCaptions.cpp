/*
 * Removes from a control's accessible relations every Label relation whose source is a QGroupBox,
 * leaving the others in their order.
 */
#include "gui/widgets/FrameCaptions.h"

#include <QGroupBox>

namespace velmora {

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
withoutFrameCaptions(QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations) {
    relations.removeIf([](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        // The flag test is bitwise, so a Label relation that carries other flags too is also
        // removed.
        return (relation.second & QAccessible::Label) && relation.first &&
               qobject_cast<QGroupBox*>(relation.first->object());
    });
    return relations;
}

} // namespace velmora
