#include "save/SaveIdentity.h"

#include "core/record/ByteStore.h"
#include "save/TextCodec.h"

#include <QFileInfo>
#include <vector>

// Header-only: the digest is inlined where it is used.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace velmora {

namespace {

constexpr std::size_t pieceSize = 64 * 1024; // small enough to stay in the cache while it is hashed
constexpr int attempts = 3;

} // namespace

SaveIdentity SaveIdentity::of(const QString& canonicalPath, QByteArrayView bytes) {
    return {canonicalPath, bytes.size(), XXH3_64bits(bytes.data(), static_cast<std::size_t>(bytes.size()))};
}

bool SaveIdentity::holds(const QString& canonicalPath, QByteArrayView bytes) const {
    return !path.isEmpty() && path == canonicalPath && size == bytes.size() &&
           digest == XXH3_64bits(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QString loadWithIdentity(const QString& canonicalPath, const std::function<bool(const ByteStore&)>& load,
                         SaveIdentity& identity) {
    try {
        std::vector<std::uint8_t> piece(pieceSize);
        const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const FileStore file(toPath(canonicalPath), RawFile::Mode::Read, largestSaveFile);
            const RecordingStore reads(file);
            if (!load(reads))
                return reads.failure() ? QString::fromLocal8Bit(reads.failure().message())
                                       : QStringLiteral("a read failed");
            const std::uint64_t size = file.size();
            XXH3_64bits_reset(state.get());
            bool agrees = true;
            for (std::uint64_t offset = 0; offset < size && agrees; offset += pieceSize) {
                const auto part =
                    std::span(piece).first(static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, size - offset)));
                file.readAt(offset, part);
                XXH3_64bits_update(state.get(), part.data(), part.size());
                agrees = reads.agrees(offset, part);
            }
            if (agrees) {
                identity = {canonicalPath, static_cast<qint64>(size), XXH3_64bits_digest(state.get())};
                return {};
            }
            // Another program wrote the file while it was read: read it again as it is now.
        }
        return QStringLiteral("another program kept changing it while it was read");
    } catch (const std::system_error& error) {
        return QString::fromLocal8Bit(error.code().message());
    }
}

QString readWholeFile(const QString& path, QByteArray& bytes, std::uint64_t largest) {
    try {
        const RawFile file(toPath(path), RawFile::Mode::Read, largest);
        const std::uint64_t size = file.size();
        QByteArray read(static_cast<qsizetype>(size), Qt::Uninitialized);
        file.readAt(0, std::span(reinterpret_cast<std::uint8_t*>(read.data()), static_cast<std::size_t>(size)));
        if (file.size() != size)
            return QStringLiteral("another program changed its length while it was read");
        bytes = std::move(read);
        return {};
    } catch (const std::system_error& error) {
        return QString::fromLocal8Bit(error.code().message());
    }
}

QString refusalOf(const QString& path, std::uint64_t largest) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) // a folder cannot be opened as a file; the system says why
        return {};
    if (!info.isFile())
        return QString::fromStdString(make_error_code(FileRefusal::NotRegular).message());
    if (static_cast<std::uint64_t>(info.size()) > largest)
        return QStringLiteral("it holds %1 bytes, far more than a file of its kind (at most %2)")
            .arg(info.size())
            .arg(largest);
    return {};
}

} // namespace velmora
