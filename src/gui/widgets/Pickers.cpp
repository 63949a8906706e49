/*
 * Converts the program's pipe-separated file filters to Qt's syntax and wraps Platform's file and
 * folder pickers, giving paths back with native separators. Scn_Common_Dialog keeps the last
 * chosen path so that TitleName() can cut the file name from it.
 */
#include "gui/widgets/Pickers.h"

#include "gui/desktop/Platform.h"

#include <QDir>
#include <QStringList>

namespace velmora {

QString qtFileFilter(const QString& pipeFilter) {
    const QStringList pieces = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Pieces are read in pairs, and an odd last piece is dropped: "Saves|*.bin;*.dat" becomes
    // "Saves (*.bin *.dat)", and an empty filter becomes an empty string.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString description = pieces[i].trimmed();
        const QString patterns = QString(pieces[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        // Qt takes the patterns from the last parentheses; most descriptions already end with them.
        const bool showsItsPatterns = description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'));
        filters << (showsItsPatterns ? description : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString Scn_Common_Dialog::OpenFileName(QWidget* FrmName, const QString& DialogTitle, const QString& DirPath,
                                        const QString& Filter) {
    const QString chosen = m_platform.chooseOpenFile(FrmName, DialogTitle, qtFileFilter(Filter), DirPath);
    if (chosen.isEmpty())
        return cancelled();
    // A cancel returns before this line, so TitleName() still gives the name from the previous
    // choice.
    m_lastPath = QDir::toNativeSeparators(chosen);
    return m_lastPath;
}

QString Scn_Common_Dialog::TitleName() const {
    // With no separator, lastIndexOf gives -1 and mid(0) returns the whole path.
    const auto separator = m_lastPath.lastIndexOf(QDir::separator());
    return m_lastPath.mid(separator + 1);
}

QString BrowseFolder(Platform& platform, QWidget* owner, const QString& title, const QString& startIn) {
    return QDir::toNativeSeparators(platform.chooseFolder(owner, title, startIn));
}

} // namespace velmora
