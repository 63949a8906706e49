#include "gui/shell/InstructionText.h"

#include "Version.h"

#include <QStringList>

namespace velmora {

QString instructionText() {
    const QStringList lines{
        QStringLiteral("At first starting we are clicking in "),
        QStringLiteral("Menu>>>Browse Folder"),
        QStringLiteral("we are choosing our folder with save of the game "),
        QStringLiteral("Example:"),
        QStringLiteral("C:\\Documents and Settings\\xxx\\Moje dokumenty\\Orlanda Soft\\Golazo Pitch 6\\save"),
        QStringLiteral("Next we are choosing"),
        QStringLiteral("in the bookmark Master League"),
        QStringLiteral("save from own masterleague"),
        QStringLiteral("we are dealing by analogy with the mode become and of legends "),
        QStringLiteral("Edit bin will embark automatically after demonstrating the correct folder"),
        QString(),
        QStringLiteral("The program is giving to the possibility :"),
        QString(),
        QStringLiteral("-Option.bin"),
        QString(),
        QStringLiteral("-Unclock Extra-Content"),
        QStringLiteral("-General Setting Game(Match Level,Match Time) + Speed Game Level"),
        QString(),
        QStringLiteral("Master League:"),
        QString(),
        QStringLiteral("General Setting (Match Level,Match time)"),
        QStringLiteral("Money"),
        QStringLiteral("Master League Setting"),
        QStringLiteral("-Negotiation"),
        QStringLiteral("-Classic Players"),
        QStringLiteral("-Player Development"),
        QStringLiteral("-Currency Unit"),
        QStringLiteral("-Reset Prevention"),
        QStringLiteral("-Transfer Fraquency"),
        QString(),
        QStringLiteral("Become a Legend:"),
        QString(),
        QStringLiteral("-Relink Face and Hair  (behind the help import face to Edit.bin)"),
        QStringLiteral("-Edit Abilities Player"),
        QString(),
        QString(64, QLatin1Char('-')),
        QStringLiteral("Velmora %1 ").arg(QLatin1String(programVersion)) + QLatin1String(authorCredit),
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace velmora
