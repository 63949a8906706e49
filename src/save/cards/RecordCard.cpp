#include "save/cards/RecordCard.h"

#include "core/fields/FieldSweep.h"
#include "save/TextCodec.h"
#include "save/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const NumberFormat plain{};

std::string nameBytes(const Baza_BL& legend) {
    std::string name = legend.Name();
    name.resize(std::min(name.size(), name.find('\0')));
    name.resize(name.find_last_not_of(' ') + 1);
    return name;
}

QString fieldName(const TxtBinding& binding) {
    return QString::fromLatin1(binding.field);
}

} // namespace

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
    for (const auto& binding : txtBindings) {
        if (binding.record != record)
            continue;
        if (isNameField(binding)) {
            card.name = legendNameText(records.legend);
            continue;
        }
        card.values.emplace_back(binding.field, displayText(binding, records, plain));
    }
    return card;
}

QByteArray toJson(const Card& card) {
    QJsonObject values;
    for (const auto& [field, text] : card.values) {
        const QString shown = QString::fromStdString(text);
        // Whole numbers as JSON numbers; money keeps its four decimals exactly as text.
        bool whole = false;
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
    if (tag != QString::fromLatin1(info.tag)) {
        for (const auto& other : cardKinds)
            if (tag == QString::fromLatin1(other.tag))
                return problem(QCoreApplication::translate("velmora::Cards", "it is a %1, not a %2")
                                   .arg(shownDescription(other), shownDescription(info)));
        return problem(QCoreApplication::translate("velmora::Cards", "it is not a Velmora card"));
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (version.toInt(-1) != cardVersion)
        return problem(
            QCoreApplication::translate("velmora::Cards", "it is of version %1; this Velmora reads version %2")
                .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("(none)"))
                .arg(cardVersion));
    const QJsonObject values = root.value(QStringLiteral("values")).toObject();

    Card card{kind, {}, std::nullopt};
    for (const auto& binding : txtBindings) {
        if (binding.record != info.record)
            continue;
        if (isNameField(binding)) {
            const QJsonValue name = root.value(QStringLiteral("name"));
            if (!name.isString())
                return problem(QCoreApplication::translate("velmora::Cards", "it lacks the name"));
            card.name = name.toString();
            continue;
        }
        const QJsonValue value = values.value(fieldName(binding));
        QString text;
        if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()) && std::abs(value.toDouble()) < 9.0e15)
            text = QString::number(static_cast<qint64>(value.toDouble()));
        else if (value.isString())
            text = value.toString();
        else if (value.isUndefined())
            return problem(
                QCoreApplication::translate("velmora::Cards", "it lacks the field %1").arg(fieldName(binding)));
        // A box holds a few digits: a longer text is no number of its, and would only cost time to weigh.
        constexpr qsizetype longestValue = 40;
        if (text.isEmpty() || text.size() > longestValue || !DecimalNumber::parse(text.toStdString(), plain))
            return problem(
                QCoreApplication::translate("velmora::Cards", "its field %1 holds no number").arg(fieldName(binding)));
        card.values.emplace_back(binding.field, text.toStdString());
    }
    return card;
}

Result<QByteArray> readCardFile(const QString& path) {
    if (auto readable = mayRead(path, largestCardFile); !readable)
        return readable.problem();
    return readWholeFile(path, largestCardFile);
}

Result<> writeCardFile(const QString& path, const QByteArray& json) {
    // QSaveFile renames a new file over the old name, which would put a regular file in place of a device.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile())
        return Problem{path, QCoreApplication::translate("velmora::Cards", "it exists and is not a regular file")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return Problem{path, file.errorString()};
    return {};
}

QString legendNameText(const Baza_BL& legend) {
    return fromCodePage(nameBytes(legend));
}

bool isLegendName(const Baza_BL& legend, const QString& name) {
    return toCodePage(name) == nameBytes(legend);
}

QString localisedNumber(const std::string& text, const NumberFormat& format) {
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
