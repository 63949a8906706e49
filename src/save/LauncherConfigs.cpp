/*
 * Parses the configuration files of several Linux game launchers from raw bytes into Wine
 * prefixes, names and paths. When a file makes no sense, it reports why through a Result instead
 * of guessing. JSON goes through Qt's parser. The YAML files are read line by line with regular
 * expressions: textOf() rejects binary or non-UTF-8 bytes, and yamlScalar() undoes one-line
 * quoting. Steam's VDF and ACF text is searched for quoted key-value pairs.
 */
#include "save/LauncherConfigs.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace velmora {

namespace {

// The file's text, when it is UTF-8 text at all.
std::optional<QString> textOf(const QByteArray& bytes) {
    // A zero byte marks the file as binary even when it would decode as UTF-8.
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A YAML scalar written on one line: plain (up to a comment), in single quotes ('' is one quote) or in double
// quotes (with backslash escapes). Nothing when a quote does not close.
std::optional<QString> yamlScalar(const QString& written) {
    const QString text = written.trimmed();
    if (text.startsWith(QLatin1Char('\''))) {
        QString value;
        // A doubled quote is one quote and the first lone quote closes, so 'it''s' x gives it's,
        // and anything after the close is ignored.
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('\'')) {
                value += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                value += QLatin1Char('\'');
                ++i;
            } else {
                return value;
            }
        }
        return std::nullopt;
    }
    if (text.startsWith(QLatin1Char('"'))) {
        QString value;
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('"'))
                return value;
            // Only \t and \n become control characters; any other escaped character stands for
            // itself, so \" gives a quote. A backslash as the last character is kept as written.
            if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar next = text[++i];
                value += next == QLatin1Char('t')   ? QChar(QLatin1Char('\t'))
                         : next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                                                    : next;
            } else {
                value += text[i];
            }
        }
        return std::nullopt;
    }
    // A plain scalar ends before " #", so "a # note" gives "a" while "a#b" is kept whole.
    const qsizetype comment = text.indexOf(QStringLiteral(" #"));
    return (comment < 0 ? text : text.left(comment)).trimmed();
}

Problem malformed(const QString& reason) {
    return Problem{{}, reason};
}

} // namespace

Result<std::vector<ConfiguredPrefix>> heroicPrefixes(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return malformed(QCoreApplication::translate("velmora::LauncherConfigs", "it is not JSON (%1 at byte %2)")
                             .arg(error.errorString())
                             .arg(error.offset));
    if (!document.isObject())
        return malformed(QCoreApplication::translate("velmora::LauncherConfigs", "it holds no JSON object"));
    std::vector<ConfiguredPrefix> prefixes;
    const QJsonObject games = document.object();
    // Every top-level key is a game. A value that is not an object, or whose winePrefix is missing
    // or empty, adds nothing.
    for (auto game = games.begin(); game != games.end(); ++game) {
        const QString prefix = game.value().toObject().value(QStringLiteral("winePrefix")).toString();
        if (!prefix.isEmpty())
            prefixes.push_back({prefix, game.key()});
    }
    return prefixes;
}

Result<std::vector<ConfiguredPrefix>> lutrisPrefix(const QByteArray& yml, const QString& file) {
    const auto text = textOf(yml);
    if (!text)
        return malformed(QCoreApplication::translate("velmora::LauncherConfigs", "it is not UTF-8 text"));
    // Lutris names the file after the game and the time it was installed: "football-league-1699999999.yml".
    static const QRegularExpression installed(QStringLiteral("-\\d+$"));
    // For example, "football-league-1699999999.yml" loses everything from its first dot and then
    // its trailing -digits, leaving "football-league".
    const QString game = file.section(QLatin1Char('.'), 0, 0).remove(installed);
    // A top-level key must not start with whitespace, '#', a quote or '-', and its colon must end
    // the line or be followed by whitespace.
    static const QRegularExpression topKey(QStringLiteral("^([^\\s#'\"-][^:]*):(\\s.*)?$"));
    static const QRegularExpression prefixKey(QStringLiteral("^\\s+prefix:(\\s.*)?$"));
    bool inGame = false;
    int number = 0;
    std::vector<ConfiguredPrefix> found;
    for (const QString& line : text->split(QLatin1Char('\n'))) {
        ++number;
        const QString trimmed = line.trimmed();
        // Blank lines, comments and document markers are skipped but still counted, so the line
        // numbers in reasons match the file.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("---")) ||
            line.startsWith(QLatin1String("...")))
            continue;
        // Reached only when the line has non-blank text, so it has a first character.
        if (!line.front().isSpace()) {
            const auto key = topKey.match(line);
            if (!key.hasMatch())
                return malformed(
                    QCoreApplication::translate("velmora::LauncherConfigs", "line %1 is not a setting").arg(number));
            // Every top-level key opens or closes the game section.
            inGame = key.captured(1).trimmed() == QLatin1String("game");
            continue;
        }
        const auto prefix = prefixKey.match(line);
        // Only the first prefix under game counts, and indented prefix lines at any depth match.
        if (!inGame || !prefix.hasMatch() || !found.empty())
            continue;
        const auto value = yamlScalar(prefix.captured(1));
        if (!value)
            return malformed(
                QCoreApplication::translate("velmora::LauncherConfigs", "line %1: the prefix's quotes do not close")
                    .arg(number));
        // An empty prefix is left out, which gives the same empty list as a file with no prefix.
        if (!value->isEmpty())
            found.push_back({*value, game});
    }
    return found;
}

QString bottleName(const QByteArray& yml) {
    const auto text = textOf(yml);
    if (!text)
        return {};
    // Only a Name key at the very start of a line counts, so an indented Name is passed over; an
    // unclosed quote yields empty text.
    static const QRegularExpression name(QStringLiteral("^Name:(.*)$"), QRegularExpression::MultilineOption);
    const auto match = name.match(*text);
    return match.hasMatch() ? yamlScalar(match.captured(1)).value_or(QString()) : QString();
}

QStringList steamLibraryPaths(const QByteArray& vdf) {
    static const QRegularExpression path(QStringLiteral("\"path\"\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList libraries;
    const QString text = QString::fromUtf8(vdf);
    for (auto match = path.globalMatch(text); match.hasNext();)
        libraries << match.next().captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return libraries;
}

QString steamGameName(const QByteArray& acf) {
    static const QRegularExpression name(QStringLiteral("\"name\"\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    const auto match = name.match(QString::fromUtf8(acf));
    // The first "name" pair in the file is the game's name, unescaped in the same way as the
    // library paths.
    return match.hasMatch() ? match.captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")) : QString();
}

} // namespace velmora
