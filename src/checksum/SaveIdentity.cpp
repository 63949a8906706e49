/*
 * Remembers a loaded file by its canonical path, its size and a Qt hash of its bytes, and tells
 * whether bytes read later still match. readWholeFile supplies those bytes.
 */
#include "checksum/SaveIdentity.h"

#include <QFile>
#include <QHash>

namespace velmora {

SaveIdentity SaveIdentity::of(const QString& canonicalPath, const QByteArray& bytes) {
    return {canonicalPath, bytes.size(), qHash(bytes, 0)};
}

bool SaveIdentity::holds(const QString& canonicalPath, const QByteArray& bytes) const {
    // An empty path never matches. Size is compared before hashing, so a file of another length is
    // never hashed.
    return !path.isEmpty() && path == canonicalPath && size == bytes.size() && digest == qHash(bytes, 0);
}

QString readWholeFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return file.errorString();
    return {};
}

} // namespace velmora
