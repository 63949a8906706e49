#pragma once

#include <QString>

class QWidget;

namespace velmora {

class Platform;

// Turns a "description|pattern|description|pattern" filter into Qt's ";;" syntax; the first pair leads.
QString qtFileFilter(const QString& pipeFilter);

// The open-file picker. A new one is made for each use.
class Scn_Common_Dialog {
public:
    explicit Scn_Common_Dialog(Platform& platform)
        : m_platform(platform) {}

    // What OpenFileName() gives when the user cancelled.
    static QString cancelled() { return QStringLiteral("-1"); }
    // The chosen path, or cancelled() ("-1") when the user cancelled. The picker opens in `DirPath` where that is a
    // folder.
    QString OpenFileName(QWidget* FrmName, const QString& DialogTitle, const QString& DirPath,
                         const QString& Filter = QString());
    // The file-name part of the last chosen path; empty before any choice.
    [[nodiscard]] QString TitleName() const;

private:
    Platform& m_platform;
    QString m_lastPath;
};

// The folder browser, opening in `startIn` where that is a folder: the chosen folder's path, or empty text when
// the user cancelled.
QString BrowseFolder(Platform& platform, QWidget* owner, const QString& title, const QString& startIn = {});

} // namespace velmora
