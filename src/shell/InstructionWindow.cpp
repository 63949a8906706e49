/*
 * Builds the fixed-size instructions window, which shows the program's instruction text in a text
 * box and opens centred on screen.
 */
#include "shell/InstructionWindow.h"

#include "common/ControlTable.h"
#include "common/WindowFrame.h"
#include "common/WindowLayouts.h"
#include "shell/InstructionText.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace velmora {

InstructionWindow::InstructionWindow() {
    setObjectName(QStringLiteral("frmInstruction"));
    // Closing deletes the window, so the main window's QPointer to it turns null and the next
    // Instruction click builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, instructionClientWidth, instructionClientHeight, TitleButtons::CloseOnly);
    setWindowTitle(QString());
    // The instructions read in the desktop's own face, not the program's small one.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const auto controls = buildControls(this, instructionWindowControls());
    requireControl<QPlainTextEdit>(controls, QStringLiteral("Text1"))->setPlainText(instructionText());
    centreOnScreen(this);
}

} // namespace velmora
