#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

enum class ControlKind {
    TabControl,
    TabPage,
    Frame,
    Label,
    CheckBox,
    ComboBox,
    TextBox,
    Button,
    Picture,
    ListBox,
    Table, // a list of rows with columns
    MultiLineText
};

// Initial state of a control; everything not named here starts visible, enabled and editable.
enum ControlFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    ReadOnly = 1u << 2,
    Centered = 1u << 3,
    BlueCaption = 1u << 4,
    FitCaption = 1u << 5, // as wide as the caption
    MaxLength8 = 1u << 6,
    StatusText = 1u << 7, // read-only text that reports, read out as a label; no Tab stop
    AltKey = 1u << 8,     // the caption's "&" marks the letter of its Alt key (elsewhere "&" shows as it stands)
};

// One row of a window's control table: a control's name, kind, container, caption or initial text, rectangle in twips
// (15 twips are one pixel at 96 dpi) relative to the container, and initial state.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // "" for the window's client area
    std::string_view caption;
    int left, top, width, height;
    unsigned flags = 0;
};

// What assistive technology calls a control: a name of its own, never taken from what the control shows, and the
// label beside it on screen (which becomes the label's buddy). Kept beside each window's control table.
struct ControlName {
    std::string_view control;
    std::string_view name;
    std::string_view label = {};
    std::string_view description = {};
};

constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

// Creates the controls in table order under `client`, each named after its row (objectName) and given its
// accessible name from `names`; captions and names are shown translated in `context`. Returns the controls by
// name.
QHash<QString, QWidget*> buildControls(QWidget* client, std::span<const ControlRow> table,
                                       std::span<const ControlName> names, const char* context);

// Notes that a window's code asked for a control its table lacks, or has as another kind: a fault of the build,
// which the layout test finds by building every window and reading takeMissingControls().
void noteMissingControl(const QString& name, const char* kind);
// The controls noted missing since the last call, as "cmd_SaveML of kind QPushButton"; the list starts afresh.
QStringList takeMissingControls();

// The control named `name`, of its expected kind; nullptr, noted as missing, when the window has no such control.
template <class Widget> Widget* requireControl(const QHash<QString, QWidget*>& controls, const QString& name) {
    auto* control = qobject_cast<Widget*>(controls.value(name));
    if (!control)
        noteMissingControl(name, Widget::staticMetaObject.className());
    return control;
}

} // namespace velmora
