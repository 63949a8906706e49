/*
 * Converts between a save's records and small JSON cards, and reads and writes card files. cardOf
 * walks each field of the card kind's record, putting the legend's name aside and formatting the
 * rest in the plain number format. toJson writes these under a kind tag and a version.
 * cardFromJson checks tag and version, then rebuilds the values field by field, noting missing
 * fields in lacking. Reading and writing go through size and regular-file checks, and
 * localisedNumber turns plain number text into the user's separators.
 */
#include "save/cards/RecordCard.h"

#include "core/fields/FieldText.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const NumberFormat& plain = plainNumbers;

QString fieldName(const Field& field) {
    return QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
}

} // namespace

// A kind not found in cardKinds falls back to the first entry, the player card.
const CardKindInfo& infoOf(CardKind kind) {
    for (const auto& info : cardKinds)
        if (info.kind == kind)
            return info;
    return cardKinds[0];
}

QString shownDescription(const CardKindInfo& info) {
    return translatedText("velmora::Cards", info.description);
}

Card cardOf(CardKind kind, const Records& records) {
    Card card{kind, {}, std::nullopt};
    const RecordKind record = infoOf(kind).record;
    for (const Field& field : fieldsOf(record)) {
        // The name field carries no number, so it goes to card.name instead of values.
        if (isNameField(field)) {
            card.name = legendNameText(records.legend);
            continue;
        }
        card.values.emplace_back(field.name, displayText(field, field.read(records), plain));
    }
    return card;
}

QByteArray toJson(const Card& card) {
    QJsonObject values;
    for (const auto& [field, text] : card.values) {
        const QString shown = QString::fromStdString(text);
        // Whole numbers as JSON numbers; money keeps its four decimals exactly as text.
        bool whole = false;
        // toLongLong accepts only whole-number text: "-12" becomes the JSON number -12, while
        // "1.2500" fails and stays a string.
        const qint64 number = shown.toLongLong(&whole);
        values.insert(QString::fromStdString(field), whole ? QJsonValue(number) : QJsonValue(shown));
    }
    QJsonObject root{{QStringLiteral("card"), QString::fromLatin1(infoOf(card.kind).tag)},
                     {QStringLiteral("version"), cardVersion},
                     {QStringLiteral("values"), values}};
    if (card.name)
        root.insert(QStringLiteral("name"), *card.name);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

Result<Card> cardFromJson(const QByteArray& json, CardKind kind) {
    const auto problem = [](const QString& reason) { return Problem{{}, reason}; };
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return problem(QCoreApplication::translate("velmora::Cards", "it is not valid JSON (%1 at byte %2)")
                           .arg(error.errorString())
                           .arg(error.offset));
    const QJsonObject root = document.object();
    const QString tag = root.value(QStringLiteral("card")).toString();
    const auto& info = infoOf(kind);
    // A tag of another known kind gets a message naming both kinds; any other tag, a missing one
    // included, is reported as no card at all.
    if (tag != QString::fromLatin1(info.tag)) {
        for (const auto& other : cardKinds)
            if (tag == QString::fromLatin1(other.tag))
                return problem(QCoreApplication::translate("velmora::Cards", "it is a %1, not a %2")
                                   .arg(shownDescription(other), shownDescription(info)));
        return problem(QCoreApplication::translate("velmora::Cards", "it is not a Velmora card"));
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A missing or non-numeric version reads as -1, which never equals cardVersion; the message
    // shows "(none)" unless the value was a number.
    if (version.toInt(-1) != cardVersion)
        return problem(
            QCoreApplication::translate("velmora::Cards", "it is of version %1; this Velmora reads version %2")
                .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("(none)"))
                .arg(cardVersion));
    const QJsonObject values = root.value(QStringLiteral("values")).toObject();

    Card card{kind, {}, std::nullopt};
    for (const Field& binding : fieldsOf(info.record)) {
        if (isNameField(binding)) {
            const QJsonValue name = root.value(QStringLiteral("name"));
            if (name.isUndefined())
                card.lacking.push_back(&binding);
            else if (!name.isString())
                return problem(QCoreApplication::translate("velmora::Cards", "its name is no text"));
            else
                card.name = name.toString();
            continue;
        }
        const QJsonValue value = values.value(fieldName(binding));
        QString text;
        // A whole double below 9e15 lies within the range where doubles hold integers exactly, so
        // the cast loses nothing: 42.0 becomes "42". A fraction such as 1.5, a null, a boolean or
        // an object leaves text empty and fails the check below.
        if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()) && std::abs(value.toDouble()) < 9.0e15)
            text = QString::number(static_cast<qint64>(value.toDouble()));
        else if (value.isString())
            text = value.toString();
        else if (value.isUndefined()) {
            card.lacking.push_back(&binding); // written before the field was known: the field keeps its value
            continue;
        }
        // A box holds a few digits: a longer text is no number of its, and would only cost time to weigh.
        constexpr qsizetype longestValue = 40;
        if (text.isEmpty() || text.size() > longestValue || !DecimalNumber::parse(text.toStdString(), plain))
            return problem(
                QCoreApplication::translate("velmora::Cards", "its field %1 holds no number").arg(fieldName(binding)));
        card.values.emplace_back(binding.name, text.toStdString());
    }
    // A card with no name whose every field is lacking is rejected rather than imported as
    // something that changes nothing.
    if (card.values.empty() && !card.name)
        return problem(QCoreApplication::translate("velmora::Cards", "it holds none of the fields of a %1")
                           .arg(shownDescription(info)));
    return card;
}

Result<QByteArray> readCardFile(const QString& path) {
    // mayRead checks the path before any read; readWholeFile then applies the same size limit to
    // what it actually reads.
    if (auto readable = mayRead(path, largestCardFile); !readable)
        return readable.problem();
    return readWholeFile(path, largestCardFile);
}

Result<> writeCardFile(const QString& path, const QByteArray& json) {
    // QSaveFile renames a new file over the old name, which would put a regular file in place of a device.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile())
        return Problem{path, QCoreApplication::translate("velmora::Cards", "it exists and is not a regular file")};
    QSaveFile file(path);
    // QSaveFile replaces the old file only on a successful commit, so a failed open, write or
    // commit leaves it as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return Problem{path, file.errorString()};
    return {};
}

QString legendNameText(const Baza_BL& legend) {
    return fromCodePage(legend.nameWithoutPadding());
}

QString localisedNumber(const std::string& text, const NumberFormat& format) {
    // Each character is mapped on its own: with ',' as the decimal point, "-1.25" becomes the
    // format's minus sign followed by "1,25"; digits pass unchanged.
    std::string out;
    for (const char c : text) {
        if (c == '.')
            out += format.decimalPoint;
        else if (c == '-')
            out += format.minusSign;
        else
            out += c;
    }
    return QString::fromStdString(out);
}

} // namespace velmora
