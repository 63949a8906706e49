#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace velmora {

// Marks a top-level window of the program's own that is no dialog: read out as a window, by its title.
inline constexpr const char* programWindowProperty = "velmoraWindow";

// A read-only line that reports something (a file's state, a folder): read out as a label, by its name and what
// it shows. A class of its own, so that assistive technology meets it before Qt's line edit.
class StatusLine final : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// A list of codes, read out by its own name ("Match Level"), with its entry as the value. Qt's combo box gives a
// screen reader on Linux only the entry as its name.
class NamedComboBox final : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// Puts the focus on the first control of `container` that the Tab key reaches (the first box of a tab), so that a
// screen reader has something to read and typing goes somewhere. Nothing happens when it has none.
void focusFirstControl(QWidget* container);

// Teaches assistive technology (through Qt's accessibility bridge) the kinds above, the program's one-line boxes
// (read whole, BoxAccessible.h), the menus' entries with their keys (MenuAccessible.h), the tab pages as panels named
// by their tabs and the tab control's stack of pages as no more than a container. Once per process, after the
// application object exists; an interface already asked for stays as it was made.
void installAccessibility();

// Says `text` through assistive technology without moving the focus: a notification of `window` (a screen reader
// speaks it as it appears). The same text again is said again.
void announce(QWidget* window, const QString& text);
// The last text announce() gave `window`, or nothing.
[[nodiscard]] QString lastAnnouncement(const QWidget* window);

} // namespace velmora
