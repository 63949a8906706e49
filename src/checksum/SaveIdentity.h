#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// Which file a tab loaded and what it held then. A Save goes only into that file, and only while it still
// holds those bytes: another program may have written, shrunk, replaced or deleted it since.
struct SaveIdentity {
    QString path; // canonical, empty when nothing was loaded
    qint64 size = -1;
    size_t digest = 0;

    static SaveIdentity of(const QString& canonicalPath, const QByteArray& bytes);
    [[nodiscard]] bool holds(const QString& canonicalPath, const QByteArray& bytes) const;
};

// The whole file, or the system's reason why it cannot be read.
QString readWholeFile(const QString& path, QByteArray& bytes);

} // namespace velmora
