#include "gui/shell/InstructionWindow.h"

#include "gui/shell/InstructionText.h"
#include "gui/widgets/ControlTable.h"
#include "gui/widgets/WindowFrame.h"
#include "gui/widgets/WindowLayouts.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace velmora {

InstructionWindow::InstructionWindow() {
    setObjectName(QStringLiteral("frmInstruction"));
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, instructionClientWidth, instructionClientHeight, TitleButtons::CloseOnly);
    setWindowTitle(QString());
    // The title bar stays empty; a screen reader still says which window opened.
    setAccessibleName(tr("Instruction"));
    // The instructions read in the desktop's own face, not the program's small one.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const auto controls =
        buildControls(this, instructionWindowControls(), instructionWindowNames(), instructionWindowContext);
    requireControl<QPlainTextEdit>(controls, QStringLiteral("Text1"))->setPlainText(instructionText());
    centreOnScreen(this);
}

} // namespace velmora
