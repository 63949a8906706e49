/*
 * Reads a file into memory in one piece and turns the system's and the program's refusals into
 * Problem values with a reason the user can read. readWholeFile catches the std::system_error that
 * RawFile throws and passes its code through reasonText. mayRead checks the same limits from file
 * information alone, without opening the file.
 */
#include "save/common/WholeFile.h"

#include "core/file/RawFile.h"
#include "core/file/ReplaceFile.h"
#include "save/common/TextCodec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <span>

namespace velmora {

Result<QByteArray> readWholeFile(const QString& path, std::uint64_t largest) {
    const auto problem = [&path](const QString& reason) { return Problem{path, reason}; };
    try {
        // The size limit goes to RawFile, so a file larger than `largest` is refused with a
        // system_error before any byte is read.
        const RawFile file(toPath(path), RawFile::Mode::Read, largest);
        const std::uint64_t size = file.size();
        QByteArray read(static_cast<qsizetype>(size), Qt::Uninitialized);
        file.readAt(0, std::span(reinterpret_cast<std::uint8_t*>(read.data()), static_cast<std::size_t>(size)));
        // The length is asked again after the read. If it moved, the bytes may mix two states of
        // the file, so they are not returned.
        if (file.size() != size)
            return problem(QCoreApplication::translate("velmora::SaveDocument",
                                                       "another program changed its length while it was read"));
        return read;
    } catch (const std::system_error& error) {
        return problem(reasonText(error.code()));
    }
}

Result<> mayRead(const QString& path, std::uint64_t largest) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) // a folder cannot be opened as a file; the system says why
        return {};
    if (!info.isFile())
        return Problem{path, reasonText(make_error_code(FileRefusal::NotRegular))};
    if (static_cast<std::uint64_t>(info.size()) > largest)
        return Problem{path,
                       QCoreApplication::translate("velmora::SaveDocument",
                                                   "it holds %1 bytes, far more than a file of its kind (at most %2)")
                           .arg(info.size())
                           .arg(largest)};
    return {};
}

QString reasonText(const std::error_code& error) {
    // For the program's own refusal categories, the message text is the translation source. Errors
    // of any other category are the system's words in the local 8-bit encoding.
    if (error.category() == fileRefusalCategory())
        return translatedText("velmora::FileRefusal", error.message());
    if (error.category() == replaceRefusalCategory())
        return translatedText("velmora::ReplaceRefusal", error.message());
    return QString::fromLocal8Bit(error.message());
}

} // namespace velmora
