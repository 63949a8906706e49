#pragma once

#include "save/common/Result.h"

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
// memory whole. The identity, or why the file could not be read.
Result<SaveIdentity> loadWithIdentity(const QString& canonicalPath, const std::function<bool(const ByteStore&)>& load);

} // namespace velmora
