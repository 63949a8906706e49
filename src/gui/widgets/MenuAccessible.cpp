/*
 * Builds an accessibility interface for each entry of a menu or menu bar, created by
 * menuEntryAccessible for the widget that shows the action. MenuEntryInterface answers from the
 * action and that widget, both held by QPointer, so once either is deleted isValid turns false. It
 * gives the name without the Alt marker, the screen rectangle, and a state read from the owner's
 * active action. It also offers one action, which either triggers the entry or opens its submenu.
 * keyBindingsForAction climbs from the entry through the menus' menuActions to the menu bar, and
 * atSpiKeyName spells the shortcut.
 */
#include "gui/widgets/MenuAccessible.h"

#include "gui/widgets/AltKeys.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QWindow>

namespace velmora {

namespace {

// The menu or menu bar that shows `action`.
QWidget* ownerOf(QAction* action) {
    // associatedObjects may list widgets that no longer hold the action; the contains check skips
    // those, and the first menu or bar that still holds it wins.
    for (QObject* object : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) && widget->actions().contains(action))
            return widget;
    }
    return nullptr;
}

// The letter an entry answers to in its menu, lower case, or nothing.
QString letterOf(const QAction* action) {
    // With no & marker the sequence is empty. For "&File" it is Alt+F, whose key alone prints as
    // "F" and is returned as "f".
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty())
        return {};
    return QKeySequence(mnemonic[0].key()).toString(QKeySequence::PortableText).toLower();
}

class MenuEntryInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryInterface(QAction* action, QWidget* owner)
        : m_action(action)
        , m_owner(owner) {}

    bool isValid() const override { return m_action && m_owner; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    // The only possible child is the submenu, at index 0.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return withoutAltMarker(m_action->text());
        // A real shortcut takes precedence over the mnemonic. With neither, the empty mnemonic
        // sequence prints as empty text.
        case QAccessible::Accelerator:
            // What Windows reads as the entry's shortcut.
            if (!m_action->shortcut().isEmpty())
                return m_action->shortcut().toString(QKeySequence::NativeText);
            return QKeySequence::mnemonic(m_action->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // actionGeometry is relative to the owner, so the owner's global origin is added to give
    // screen coordinates. An owner that is neither a bar nor a menu leaves an empty rectangle.
    QRect rect() const override {
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            place = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            place = menu->actionGeometry(m_action);
        return m_owner ? place.translated(m_owner->mapToGlobal(QPoint(0, 0))) : place;
    }
    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!m_owner->isVisible() || !m_action->isVisible())
            state.invisible = true;
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            active = menu->activeAction();
        // Focus follows the owner's highlighted entry, not the keyboard focus, which stays on the
        // menu widget.
        state.focused = active == m_action;
        state.focusable = !m_action->isSeparator();
        // A separator is reported as disabled and not focusable.
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hasPopup = m_action->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // The action interface: an entry is pressed, a menu's entry opens it.
    QStringList actionNames() const override {
        if (m_action->isSeparator())
            return {};
        // An entry offers exactly one action name: show-menu when it has a submenu, press
        // otherwise.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            // Show-menu toggles: a submenu that is open is hidden, otherwise the entry is made the
            // owner's active action.
            if (m_action->menu() && m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
                bar->setActiveAction(m_action);
            else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
                menu->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (!actionNames().contains(name))
            return {};
        // One binding, "letter;path;shortcut": the letter in its menu (with Alt on the menu bar), the letters from
        // the menu bar down, and the shortcut.
        QStringList path;
        bool wholePath = true;
        // Starts at this entry and prepends one letter per level, stopping at the entry on the
        // menu bar or when no menu lies above. For "&File > &Recent > &Open" this gives f, r, o.
        for (QAction* step = m_action; step; step = menuActionAbove(step)) {
            const QString letter = letterOf(step);
            // If any level lacks a letter, wholePath turns false and the path field is left empty.
            wholePath = wholePath && !letter.isEmpty();
            path.prepend(letter);
            if (qobject_cast<QMenuBar*>(ownerOf(step)))
                break;
        }
        QString letter = letterOf(m_action);
        const bool onBar = qobject_cast<QMenuBar*>(m_owner.data()) != nullptr;
        // The entry's own letter needs Alt only on the menu bar; inside an open menu the bare
        // letter works.
        if (onBar && !letter.isEmpty())
            letter.prepend(QStringLiteral("<Alt>"));
        if (wholePath && !path.isEmpty())
            path.first().prepend(QStringLiteral("<Alt>"));
        const QString shortcut = m_action->shortcut().isEmpty() ? QString() : atSpiKeyName(m_action->shortcut());
        if (letter.isEmpty() && shortcut.isEmpty())
            return {};
        // For "&Open" in "&File" with Ctrl+O this gives "o;<Alt>f:o;<Control>o".
        return {letter + QLatin1Char(';') + (wholePath ? path.join(QLatin1Char(':')) : QString()) + QLatin1Char(';') +
                shortcut};
    }

private:
    // The entry that opens the menu `action` is in, or null on the menu bar.
    static QAction* menuActionAbove(QAction* action) {
        // A submenu's menuAction is the entry in the level above that opens it.
        auto* menu = qobject_cast<QMenu*>(ownerOf(action));
        return menu ? menu->menuAction() : nullptr;
    }

    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

} // namespace

QString atSpiKeyName(const QKeySequence& key) {
    if (key.isEmpty())
        return {};
    // Only the first combination of a multi-key sequence is spelt.
    const QKeyCombination combination = key[0];
    QString name;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Modifiers are written in a fixed order, Control, Shift, then Alt, whatever order they were
    // pressed in; other modifiers are not written.
    if (modifiers & Qt::ControlModifier)
        name += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        name += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        name += QStringLiteral("<Alt>");
    const Qt::Key code = combination.key();
    // Qt's codes for A–Z and 0–9 equal their ASCII values, so the cast yields the character.
    // Ctrl+Shift+O becomes "<Control><Shift>o".
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return name + QChar(static_cast<char16_t>(code)).toLower();
    switch (code) {
    case Qt::Key_PageUp:
        return name + QStringLiteral("Page_Up");
    case Qt::Key_PageDown:
        return name + QStringLiteral("Page_Down");
    case Qt::Key_Delete:
        return name + QStringLiteral("Delete");
    case Qt::Key_Return:
        return name + QStringLiteral("Return");
    case Qt::Key_Escape:
        return name + QStringLiteral("Escape");
    case Qt::Key_Tab:
        return name + QStringLiteral("Tab");
    default:
        // F1 and the like are spelt alike.
        return name + QKeySequence(code).toString(QKeySequence::PortableText);
    }
}

// Returns null when no menu or menu bar shows the action; otherwise a new interface is returned on
// each call.
QAccessibleInterface* menuEntryAccessible(QAction* action) {
    QWidget* owner = ownerOf(action);
    return owner ? new MenuEntryInterface(action, owner) : nullptr;
}

} // namespace velmora
