#pragma once

#include "save/common/Result.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <system_error>

namespace velmora {

// The whole file, or why it cannot be read: the system's reason, or that it is no regular file (a pipe, a
// device) or holds more than `largest` bytes (nothing is read then).
Result<QByteArray> readWholeFile(const QString& path, std::uint64_t largest);

// Whether the file at `path` may be read at all, found without opening it: not when it is no regular file (a
// pipe, a device) or holds more than `largest` bytes, which the reason names. A missing file or a folder passes:
// no open gets past those anyway, and the system says why.
Result<> mayRead(const QString& path, std::uint64_t largest);

// The bytes of `bytes` as the core's file functions take them.
inline std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// A failure's reason as the user reads it: the system's own words, or the program's refusal in the user's
// language where a translation is installed.
QString reasonText(const std::error_code& error);

} // namespace velmora
