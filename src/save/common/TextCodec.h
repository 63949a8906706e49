#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// Names inside the saves and EDIT.bin are 8-bit text: the ANSI code page on Windows, Windows-1252 elsewhere.
// Records keep the raw bytes; these two convert where text meets a widget.
QString fromCodePage(std::string_view bytes);
std::string toCodePage(const QString& text);

// UTF-8 text of the program's own tables.
inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of the program's own tables (a caption, a list entry, a kind's description) in the user's language, where
// the program installed a translation: the windows do, velmora-cli never does. Empty text stays empty.
QString translatedText(const char* context, std::string_view source);

// Paths as the file system spells them.
std::filesystem::path toPath(const QString& text);
// A path's text in the file system's own 8-bit encoding (UTF-8 here, the ANSI code page on Windows).
QByteArray toLocal8BitPath(const QString& text);

} // namespace velmora
