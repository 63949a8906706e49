#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace velmora::bench {

// A window size as the floors take it on their command line: WIDTHxHEIGHT.
inline QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// An invalid size for text that is not WIDTHxHEIGHT.
inline QSize sizeFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

} // namespace velmora::bench
