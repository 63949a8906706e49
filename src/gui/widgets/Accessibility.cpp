#include "gui/widgets/Accessibility.h"

#include "gui/widgets/AltKeys.h"
#include "gui/widgets/BoxAccessible.h"
#include "gui/widgets/FrameCaptions.h"
#include "gui/widgets/MenuAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>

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
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return withoutFrameCaptions(QAccessibleWidget::relations(match));
    }
};

// A frame read by its caption as the focus enters it, and never as the label of what it holds. A frame that only
// captions its one control of the same name ("Match Level" round the Match Level list) goes unnamed, so that a
// screen reader passes over it and says the name once.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        const QString caption = withoutAltMarker(static_cast<const QGroupBox*>(widget())->title());
        return captionsItsOneControl(caption) ? QString() : caption;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        return withoutFrameCaptions(QAccessibleWidget::relations(match));
    }

private:
    [[nodiscard]] bool captionsItsOneControl(const QString& caption) const {
        QWidget* only = nullptr;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(widget()) || !(child->focusPolicy() & Qt::TabFocus))
                continue;
            if (only)
                return false;
            only = child;
        }
        QAccessibleInterface* control = only ? QAccessible::queryAccessibleInterface(only) : nullptr;
        return control && control->text(QAccessible::Name) == caption;
    }
};

// A line said once where it appears, as a notification: its name is what it says.
class Announcement final : public QWidget {
public:
    explicit Announcement(QWidget* window)
        : QWidget(window) {
        setObjectName(QLatin1String(objectNameOfAnnouncement));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0); // heard, never seen
        hide();
    }
    static constexpr const char* objectNameOfAnnouncement = "velmoraAnnouncement";
};

class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return widget()->accessibleName();
        return {};
    }
};

// A tab control's pages are reached through its stack, which is no more than their container: a panel of its own
// would be read ("layered pane") before every control of every tab.
bool isStackOfTabs(const QWidget* widget) {
    return qobject_cast<const QStackedWidget*>(widget) && qobject_cast<const QTabWidget*>(widget->parentWidget());
}

QAccessibleInterface* programAccessible(const QString& className, QObject* object) {
    if (auto* line = qobject_cast<StatusLine*>(object))
        return new StatusLineAccessible(line);
    if (auto* combo = qobject_cast<NamedComboBox*>(object))
        return new ComboBoxAccessible(combo);
    if (auto* frame = qobject_cast<QGroupBox*>(object); frame && !frame->isCheckable())
        return new FrameAccessible(frame);
    if (object->metaObject() == &QLineEdit::staticMetaObject)
        return boxAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QAction"))
        return menuEntryAccessible(static_cast<QAction*>(object));
    if (auto* stack = qobject_cast<QStackedWidget*>(object); stack && isStackOfTabs(stack))
        return new QAccessibleWidget(stack, QAccessible::Client); // a filler, passed over
    if (auto* page = qobject_cast<QWidget*>(object); page && page->metaObject() == &QWidget::staticMetaObject &&
                                                     page->parentWidget() && isStackOfTabs(page->parentWidget()))
        return new QAccessibleWidget(page, QAccessible::Pane); // read by its name, the tab's caption
    if (object->objectName() == QLatin1String(Announcement::objectNameOfAnnouncement) &&
        object->metaObject() == &QWidget::staticMetaObject)
        return new AnnouncementAccessible(static_cast<QWidget*>(object));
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

void announce(QWidget* window, const QString& text) {
    auto* announcement =
        window->findChild<QWidget*>(QLatin1String(Announcement::objectNameOfAnnouncement), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(window);
    // Shown again, the notification is said again.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

QString lastAnnouncement(const QWidget* window) {
    const auto* announcement =
        window->findChild<QWidget*>(QLatin1String(Announcement::objectNameOfAnnouncement), Qt::FindDirectChildrenOnly);
    return announcement ? announcement->accessibleName() : QString();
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
