#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>

namespace velmora {

class ByteStore;

// Which file a tab loaded and what it held then. A Save goes only into that file, and only while it still
// holds those bytes: another program may have written, shrunk, replaced or deleted it since.
struct SaveIdentity {
    QString path; // canonical, empty when nothing was loaded
    qint64 size = -1;
    std::uint64_t digest = 0; // of the whole content

    static SaveIdentity of(const QString& canonicalPath, QByteArrayView bytes);
    [[nodiscard]] bool holds(const QString& canonicalPath, QByteArrayView bytes) const;
};

// Loads a record from the file at `canonicalPath` through `load` and takes the file's identity, both from the
// same content: the record reads its places, then one pass over the file in pieces takes the digest and checks
// that those places still hold what the record read (otherwise it all starts again). The file is never held in
// memory whole. Returns "" or why the file could not be read.
QString loadWithIdentity(const QString& canonicalPath, const std::function<bool(const ByteStore&)>& load,
                         SaveIdentity& identity);

// The whole file, or why it cannot be read: the system's reason, or that it is no regular file (a pipe, a
// device) or holds more than `largest` bytes (nothing is read then).
QString readWholeFile(const QString& path, QByteArray& bytes, std::uint64_t largest);

// Why the file at `path` is not read at all, found without opening it: it is no regular file (a pipe, a
// device), or it holds more than `largest` bytes; the text names its size. Empty text otherwise, also when
// there is no such file or it is a folder, which no open gets past anyway.
QString refusalOf(const QString& path, std::uint64_t largest);

} // namespace velmora
