#include "save/Differences.h"

#include "core/fields/FieldText.h"
#include "core/record/ByteStore.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>
#include <optional>
#include <utility>

namespace velmora {

QString shownValue(const Field& field, const FieldValue& value, const NumberFormat& format) {
    if (const auto* name = std::get_if<std::string>(&value)) {
        Baza_BL holder;
        holder.setName(*name);
        return fromCodePage(holder.nameWithoutPadding());
    }
    return QString::fromStdString(displayText(field, std::get<std::int64_t>(value), format));
}

namespace {

bool isRelinkField(const Field& field) {
    return field.record == RecordKind::Legend && (field.name == "ID" || field.name == "Face" || field.name == "Hair");
}

const Field& legendField(std::string_view name) {
    return *fieldOf(RecordKind::Legend, name);
}

} // namespace

FieldValue valueIn(const Field& field, const Records& records) {
    if (isNameField(field))
        return records.legend.Name();
    return field.read(records);
}

std::vector<FieldDifference> differences(RecordKind kind, const Records& one, const Records& other) {
    std::vector<FieldDifference> found;
    for (const Field& field : fieldsOf(kind))
        if (FieldValue a = valueIn(field, one), b = valueIn(field, other); a != b)
            found.push_back({&field, std::move(a), std::move(b)});
    return found;
}

QString captionOf(const Field& field) {
    const std::string_view words = field.label.empty() ? field.name : field.label;
    return translatedText(captionContext, words);
}

QString windowWords(const Field& field, const FieldValue& value, const NumberFormat& format) {
    if (const auto* code = std::get_if<std::int64_t>(&value);
        code && !field.entries.empty() && *code >= 0 && *code < static_cast<std::int64_t>(field.entries.size()))
        return translatedText("velmora::CodeList", field.entries[static_cast<std::size_t>(*code)]);
    return shownValue(field, value, format);
}

std::vector<ShownDifference> shownDifferences(RecordKind kind, const Records& one, const Records& other,
                                              const NumberFormat& format) {
    std::vector<ShownDifference> rows;
    std::optional<std::size_t> relinkRow;
    for (const FieldDifference& difference : differences(kind, one, other)) {
        const Field& field = *difference.field;
        if (!isRelinkField(field)) {
            rows.push_back({{&field},
                            captionOf(field),
                            windowWords(field, difference.one, format),
                            windowWords(field, difference.other, format)});
            continue;
        }
        if (relinkRow) {
            rows[*relinkRow].fields.push_back(&field);
            continue;
        }
        // The relink's row shows all three of its values, also those it left as they were.
        static constexpr std::array<std::pair<const char*, const char*>, 3> parts{{
            {"ID", QT_TRANSLATE_NOOP("velmora::Differences", "ID %1")},
            {"Face", QT_TRANSLATE_NOOP("velmora::Differences", "face %1")},
            {"Hair", QT_TRANSLATE_NOOP("velmora::Differences", "hair %1")},
        }};
        const auto words = [&](const Records& records) {
            QStringList shown;
            for (const auto& [name, text] : parts) {
                const Field& part = legendField(name);
                shown << QCoreApplication::translate("velmora::Differences", text)
                             .arg(windowWords(part, valueIn(part, records), format));
            }
            return shown.join(QStringLiteral(", "));
        };
        rows.push_back({{&field}, translatedText(captionContext, "Face & Hair Relink"), words(one), words(other)});
        relinkRow = rows.size() - 1;
    }
    return rows;
}

namespace {

// Reads the record of `kind` from the file at `path` into `records`: why not, or empty text.
QString readRecord(RecordKind kind, const QString& path, const Records& records) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return QCoreApplication::translate("velmora::Differences", "%1 does not exist")
            .arg(QDir::toNativeSeparators(path));
    if (const auto readable = mayRead(canonical, largestSaveFile); !readable)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), readable.problem().reason);
    // Only the record's places are read: no identity is needed, and a whole-file digest would cost more than
    // the window's own open of the save.
    const auto read = [&](auto& record) -> QString {
        try {
            const FileStore file(toPath(canonical), RawFile::Mode::Read, largestSaveFile);
            if (record.Wczytaj(file))
                return {};
        } catch (const std::system_error& error) {
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reasonText(error.code()));
        }
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reasonText(record.lastError()));
    };
    switch (kind) {
    case RecordKind::Option:
        return read(records.option);
    case RecordKind::ML:
        return read(records.ml);
    case RecordKind::Legend:
        break;
    }
    return read(records.legend);
}

} // namespace

BackupComparison compareWithSave(const BackupEntry& backup, const NumberFormat& format) {
    BackupComparison comparison;
    if (!backup.unusable.isEmpty()) {
        comparison.status = BackupComparison::Status::Unreadable;
        comparison.reason = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(backup.path), backup.unusable);
        return comparison;
    }
    Baza_Option backupOption, saveOption;
    Baza_ML backupML, saveML;
    Baza_BL backupLegend, saveLegend;
    const Records inBackup{backupOption, backupML, backupLegend};
    const Records inSave{saveOption, saveML, saveLegend};
    for (const auto& [path, records] : {std::pair{backup.path, inBackup}, std::pair{backup.save, inSave}})
        if (const QString why = readRecord(backup.kind, path, records); !why.isEmpty()) {
            comparison.status = BackupComparison::Status::Unreadable;
            comparison.reason = why;
            return comparison;
        }
    comparison.rows = shownDifferences(backup.kind, inBackup, inSave, format);
    comparison.status = comparison.rows.empty() ? BackupComparison::Status::Same : BackupComparison::Status::Differs;
    return comparison;
}

} // namespace velmora
