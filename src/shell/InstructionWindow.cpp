#include "shell/InstructionWindow.h"

#include "shell/ControlTable.h"
#include "shell/InstructionText.h"
#include "shell/MainWindowLayout.h"
#include "shell/WindowFrame.h"

#include <QPlainTextEdit>

namespace velmora {

InstructionWindow::InstructionWindow() {
    setObjectName(QStringLiteral("frmInstruction"));
    setAttribute(Qt::WA_DeleteOnClose);
    setUpFixedWindow(this, instructionClientWidth, instructionClientHeight, TitleButtons::CloseOnly);
    setWindowTitle(QString());
    const auto controls = buildControls(this, instructionWindowControls());
    qobject_cast<QPlainTextEdit*>(controls.value(QStringLiteral("Text1")))->setPlainText(instructionText());
    centreOnScreen(this);
}

} // namespace velmora
