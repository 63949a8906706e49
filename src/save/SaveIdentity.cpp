/*
 * Gives a save file an identity (canonical path, size, XXH3 64-bit digest) and checks it. `of` and
 * `holds` hash bytes already in memory. loadWithIdentity lets the loader read the file through a
 * recording store, then hashes the file in pieces and checks each piece against what the loader
 * read, starting again when they differ.
 */
#include "save/SaveIdentity.h"

#include "core/record/ByteStore.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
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
    // An empty path never holds, so an identity of nothing loaded matches no file; path and size
    // are compared before the costlier digest.
    return !path.isEmpty() && path == canonicalPath && size == bytes.size() &&
           digest == XXH3_64bits(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

Result<SaveIdentity> loadWithIdentity(const QString& canonicalPath, const std::function<bool(const ByteStore&)>& load) {
    const auto problem = [&canonicalPath](const QString& reason) { return Problem{canonicalPath, reason}; };
    try {
        std::vector<std::uint8_t> piece(pieceSize);
        const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
        // Each attempt opens the file afresh, so a file replaced in between is read as it now is.
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const FileStore file(toPath(canonicalPath), RawFile::Mode::Read, largestSaveFile);
            const RecordingStore reads(file);
            if (!load(reads))
                return problem(reads.failure() ? reasonText(reads.failure())
                                               : QCoreApplication::translate("velmora::SaveDocument", "a read failed"));
            const std::uint64_t size = file.size();
            XXH3_64bits_reset(state.get());
            bool agrees = true;
            // A 150 KiB file is hashed as pieces of 65536, 65536 and 22528 bytes; the loop stops
            // at the first piece that differs from the loader's reads.
            for (std::uint64_t offset = 0; offset < size && agrees; offset += pieceSize) {
                const auto part =
                    std::span(piece).first(static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, size - offset)));
                file.readAt(offset, part);
                XXH3_64bits_update(state.get(), part.data(), part.size());
                agrees = reads.agrees(offset, part);
            }
            // Size and digest come from the pass that agreed with the record, so the identity
            // describes what was loaded.
            if (agrees)
                return SaveIdentity{canonicalPath, static_cast<qint64>(size), XXH3_64bits_digest(state.get())};
            // Another program wrote the file while it was read: read it again as it is now.
        }
        return problem(
            QCoreApplication::translate("velmora::SaveDocument", "another program kept changing it while it was read"));
    } catch (const std::system_error& error) {
        return problem(reasonText(error.code()));
    }
}

} // namespace velmora
