/*
 * Converts between Qt strings and the 8-bit names held in the saves, and turns text into
 * file-system paths. On Windows the system's ANSI code page does the converting through Qt's
 * converters. Elsewhere a fixed Windows-1252 mapping is applied one byte at a time, and the
 * 32-entry table serves both directions. The translation and local-path helpers are the same on
 * every platform.
 */
#include "save/common/TextCodec.h"

#include <QCoreApplication>
#include <QFile>

#ifdef _WIN32
#include <QStringDecoder>
#include <QStringEncoder>
#endif

#include <array>
#include <string>

namespace velmora {

#ifdef _WIN32
QString fromCodePage(std::string_view bytes) {
    QStringDecoder decode(QStringConverter::System);
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toCodePage(const QString& text) {
    QStringEncoder encode(QStringConverter::System);
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}

// Wide text keeps every character of the path, whatever the ANSI code page can hold.
std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdWString());
}
#else
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> highControls{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// Each byte becomes one UTF-16 unit, so the text is as long as the input. For example, 0x80
// becomes U+20AC through highControls[0], while 0xE9 stays U+00E9.
QString fromCodePage(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[static_cast<qsizetype>(i)] =
            QChar(byte >= 0x80 && byte < 0xA0 ? highControls[byte - 0x80] : char16_t{byte});
    }
    return text;
}

std::string toCodePage(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char byte = '?';
        // Units that Latin-1 and Windows-1252 share pass through as their own byte. Other units
        // are searched in the table, and one found at index i becomes 0x80 + i, so U+20AC becomes
        // 0x80. Anything else stays '?', and so does each half of a surrogate pair.
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            byte = static_cast<char>(unit);
        } else {
            for (std::size_t i = 0; i < highControls.size(); ++i)
                if (highControls[i] == unit)
                    byte = static_cast<char>(0x80 + i);
        }
        bytes += byte;
    }
    return bytes;
}

std::filesystem::path toPath(const QString& text) {
    // QFile::encodeName gives the bytes in the local 8-bit encoding, and the path keeps them as
    // they are.
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}
#endif

QByteArray toLocal8BitPath(const QString& text) {
    return QFile::encodeName(text);
}

QString translatedText(const char* context, std::string_view source) {
    // A string_view need not end in a zero, so a copy supplies the C string that translate takes.
    // An empty source skips the lookup.
    return source.empty() ? QString() : QCoreApplication::translate(context, std::string(source).c_str());
}

} // namespace velmora
