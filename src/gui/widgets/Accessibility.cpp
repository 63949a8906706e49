#include "gui/widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QMainWindow>

namespace velmora {

namespace {

class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        const auto* line = static_cast<const StatusLine*>(object());
        if (kind == QAccessible::Name)
            return line->text().isEmpty() ? line->accessibleName()
                                          : line->accessibleName() + QStringLiteral(": ") + line->text();
        if (kind == QAccessible::Value)
            return line->text();
        return QAccessibleWidget::text(kind);
    }
};

class ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(NamedComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    QString text(QAccessible::Text kind) const override {
        const auto* combo = static_cast<const NamedComboBox*>(object());
        if (kind == QAccessible::Name && !combo->accessibleName().isEmpty())
            return combo->accessibleName();
        if (kind == QAccessible::Value)
            return combo->currentText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = static_cast<const NamedComboBox*>(object())->isEditable();
        return state;
    }
};

QAccessibleInterface* programAccessible(const QString&, QObject* object) {
    if (auto* line = qobject_cast<StatusLine*>(object))
        return new StatusLineAccessible(line);
    if (auto* combo = qobject_cast<NamedComboBox*>(object))
        return new ComboBoxAccessible(combo);
    // A plain top-level widget would be offered as a filler, so its opening would go unannounced.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget->property(programWindowProperty).toBool() &&
        !qobject_cast<QMainWindow*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void focusFirstControl(QWidget* container) {
    for (QWidget* next = container->nextInFocusChain(); next && next != container; next = next->nextInFocusChain()) {
        if (!container->isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(container) && next->isEnabled() &&
            !next->focusProxy()) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace velmora
