/*
 * Builds the fixed help text for the instructions window from a list of lines. Each line goes
 * through QCoreApplication::translate in the context "velmora::InstructionWindow", which is the
 * context tr() uses inside that class, so one set of translations serves both. Empty QStrings give
 * blank lines, and a row of 64 dashes separates the body from a closing line with the program
 * version and the author credit constant.
 */
#include "gui/shell/InstructionText.h"

#include "Version.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

// Built afresh on each call, so it uses whatever translator is installed at that moment. With none
// installed, each line is its source text.
QString instructionText() {
    // The source texts are the lookup keys. Changing any character, including the trailing spaces,
    // stops an existing translation from matching that line.
    const QStringList lines{
        QCoreApplication::translate("velmora::InstructionWindow", "At first starting we are clicking in "),
        QCoreApplication::translate("velmora::InstructionWindow", "Menu>>>Browse Folder"),
        QCoreApplication::translate("velmora::InstructionWindow", "we are choosing our folder with save of the game "),
        QCoreApplication::translate("velmora::InstructionWindow", "Example:"),
        QCoreApplication::translate(
            "velmora::InstructionWindow",
            "C:\\Documents and Settings\\xxx\\Moje dokumenty\\Orlanda Soft\\Golazo Pitch 6\\save"),
        QCoreApplication::translate("velmora::InstructionWindow", "Next we are choosing"),
        QCoreApplication::translate("velmora::InstructionWindow", "in the bookmark Master League"),
        QCoreApplication::translate("velmora::InstructionWindow", "save from own masterleague"),
        QCoreApplication::translate("velmora::InstructionWindow",
                                    "we are dealing by analogy with the mode become and of legends "),
        QCoreApplication::translate("velmora::InstructionWindow",
                                    "Edit bin will embark automatically after demonstrating the correct folder"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "The program is giving to the possibility :"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "-Option.bin"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "-Unclock Extra-Content"),
        QCoreApplication::translate("velmora::InstructionWindow",
                                    "-General Setting Game(Match Level,Match Time) + Speed Game Level"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "Master League:"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "General Setting (Match Level,Match time)"),
        QCoreApplication::translate("velmora::InstructionWindow", "Money"),
        QCoreApplication::translate("velmora::InstructionWindow", "Master League Setting"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Negotiation"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Classic Players"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Player Development"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Currency Unit"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Reset Prevention"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Transfer Fraquency"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow", "Become a Legend:"),
        QString(),
        QCoreApplication::translate("velmora::InstructionWindow",
                                    "-Relink Face and Hair  (behind the help import face to Edit.bin)"),
        QCoreApplication::translate("velmora::InstructionWindow", "-Edit Abilities Player"),
        QString(),
        QString(64, QLatin1Char('-')),
        QCoreApplication::translate("velmora::InstructionWindow", "Velmora %1 ").arg(QLatin1String(programVersion)) +
            QLatin1String(authorCredit),
    };
    // join puts CR LF between lines, and the appended one ends the last line. For example, "a",
    // "", "b" give "a\r\n\r\nb\r\n".
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace velmora
