#pragma once

#include <QWidget>

namespace velmora {

// frmInstruction: the fixed help text; edits are never stored.
class InstructionWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own (not a child of the main window), so it keeps the system's default font.
    InstructionWindow();
};

} // namespace velmora
