/*
 * Compares the records of two saves field by field, turns the differences into rows in the main
 * window's words, and uses this to compare a backup with its save. differences() yields raw value
 * pairs in field order. shownDifferences() merges the fields of one unlock check box into one row
 * and the relink's ID, face and hair into another, captioned by captionOf() and worded by
 * windowWords(). compareWithSave() reads only the one record kind from both files before
 * comparing.
 */
#include "save/Differences.h"

#include "core/fields/FieldText.h"
#include "core/record/ByteStore.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace velmora {

QString shownValue(const Field& field, const FieldValue& value, const NumberFormat& format) {
    if (const auto* name = std::get_if<std::string>(&value)) {
        // A string value is a legend name: placing it in a record lets that record strip its
        // padding before the code page is decoded.
        Baza_BL holder;
        holder.setName(*name);
        return fromCodePage(holder.nameWithoutPadding());
    }
    // Any other value must hold a number; std::get throws if it does not.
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
    // The name is read through the legend's own Name(), because the field's reader yields a
    // number.
    if (isNameField(field))
        return records.legend.Name();
    return field.read(records);
}

std::vector<FieldDifference> differences(RecordKind kind, const Records& one, const Records& other) {
    std::vector<FieldDifference> found;
    // Values are compared as whole variants, so a name never equals a number. Each differing pair
    // keeps both values for the caller.
    for (const Field& field : fieldsOf(kind))
        if (FieldValue a = valueIn(field, one), b = valueIn(field, other); a != b)
            found.push_back({&field, std::move(a), std::move(b)});
    return found;
}

namespace {

// The fields whose boxes have no caption of their own, by what the window calls their boxes.
struct BoxName {
    std::string_view field;
    const char* name;
};
// captionOf() looks here only for legend fields without a label. The strings are marked for
// translation here and translated at lookup.
constexpr std::array<BoxName, 4> legendBoxNames{{
    {"ID", QT_TRANSLATE_NOOP("velmora::MainWindow", "Player ID")},
    {"Face", QT_TRANSLATE_NOOP("velmora::MainWindow", "Face")},
    {"Hair", QT_TRANSLATE_NOOP("velmora::MainWindow", "Hair")},
    {"Tech", QT_TRANSLATE_NOOP("velmora::MainWindow", "TeamWork")}, // the hidden box's hidden label
}};

std::int64_t numberIn(const Field& field, const Records& records) {
    return field.read(records);
}

// What the check box of `unlock` shows for the masks in `records`, in words.
QString unlockWords(const Unlock& unlock, const Records& records) {
    const Field& first = *fieldOf(RecordKind::Option, unlock.field);
    const std::int64_t second =
        unlock.secondField.empty() ? 0 : numberIn(*fieldOf(RecordKind::Option, unlock.secondField), records);
    // Only Unlocked and Locked return inside the switch; Partly falls out, so every path returns
    // words.
    switch (unlock.state(numberIn(first, records), second)) {
    case UnlockState::Unlocked:
        return QCoreApplication::translate("velmora::Differences", "checked");
    case UnlockState::Locked:
        return QCoreApplication::translate("velmora::Differences", "not checked");
    case UnlockState::Partly:
        break;
    }
    return QCoreApplication::translate("velmora::Differences", "partly unlocked");
}

// The masks of `unlock` as numbers, for telling apart two masks that both unlock only part of the content.
QString unlockMasks(const Unlock& unlock, const Records& records) {
    QString masks = QString::number(numberIn(*fieldOf(RecordKind::Option, unlock.field), records));
    if (!unlock.secondField.empty())
        masks +=
            QStringLiteral(", ") + QString::number(numberIn(*fieldOf(RecordKind::Option, unlock.secondField), records));
    return masks;
}

} // namespace

QString captionOf(const Field& field) {
    if (!field.label.empty())
        return translatedText(captionContext, field.label);
    // The second field of an unlock is part of its check box.
    if (const Unlock* unlock = unlockOf(field))
        return captionOf(*fieldOf(RecordKind::Option, unlock->field));
    if (field.record == RecordKind::Legend)
        for (const auto& [name, caption] : legendBoxNames)
            if (field.name == name)
                return QCoreApplication::translate(captionContext, caption);
    // With no label and no known box, the field's own name is translated and used as its caption.
    return translatedText(captionContext, field.name);
}

QString windowWords(const Field& field, const FieldValue& value, const NumberFormat& format) {
    // A code counts as a list entry only within 0 to entries.size() - 1. With three entries, 2
    // shows the third entry's text, while 3 or -1 fall through to the plain number.
    if (const auto* code = std::get_if<std::int64_t>(&value);
        code && !field.entries.empty() && *code >= 0 && *code < static_cast<std::int64_t>(field.entries.size()))
        return translatedText("velmora::CodeList", field.entries[static_cast<std::size_t>(*code)]);
    return shownValue(field, value, format);
}

std::vector<ShownDifference> shownDifferences(RecordKind kind, const Records& one, const Records& other,
                                              const NumberFormat& format) {
    std::vector<ShownDifference> rows;
    // Index of the single relink row once it exists; later relink fields join it.
    std::optional<std::size_t> relinkRow;
    // Each unlock that already has a row, with that row's index, so its other field joins the same
    // row.
    std::vector<std::pair<const Unlock*, std::size_t>> unlockRows;
    for (const FieldDifference& difference : differences(kind, one, other)) {
        const Field& field = *difference.field;
        // A check box is one row, named by its caption, whichever of its fields differ.
        if (const Unlock* unlock = unlockOf(field)) {
            const auto listed = std::find_if(unlockRows.begin(), unlockRows.end(),
                                             [unlock](const auto& row) { return row.first == unlock; });
            if (listed != unlockRows.end()) {
                // The row's words were already made from the whole check box, so only the field is
                // added.
                rows[listed->second].fields.push_back(&field);
                continue;
            }
            ShownDifference row{{&field}, captionOf(field), unlockWords(*unlock, one), unlockWords(*unlock, other)};
            // Both sides read "partly unlocked", so the raw masks are appended, e.g. "partly
            // unlocked (3)" beside "partly unlocked (12)".
            if (row.one == row.other) { // both unlock part of the content, each another part
                row.one += QStringLiteral(" (%1)").arg(unlockMasks(*unlock, one));
                row.other += QStringLiteral(" (%1)").arg(unlockMasks(*unlock, other));
            }
            rows.push_back(std::move(row));
            unlockRows.emplace_back(unlock, rows.size() - 1);
            continue;
        }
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
        // Each part is read through valueIn() and worded by windowWords(), so it reads like any
        // other field's value.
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
    // QFileInfo gives an empty canonical path when the file does not exist, and this is reported
    // before any open is tried.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return QCoreApplication::translate("velmora::Differences", "%1 does not exist")
            .arg(QDir::toNativeSeparators(path));
    // mayRead is asked first, with the largest save size as its bound; when it refuses, its reason
    // follows the path.
    if (const auto readable = mayRead(canonical, largestSaveFile); !readable)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), readable.problem().reason);
    // Only the record's places are read: no identity is needed, and a whole-file digest would cost more than
    // the window's own open of the save.
    const auto read = [&](auto& record) -> QString {
        try {
            // The store is bounded by the same size. An open or read error thrown as
            // std::system_error becomes its reason text.
            const FileStore file(toPath(canonical), RawFile::Mode::Read, largestSaveFile);
            if (record.Wczytaj(file))
                return {};
        } catch (const std::system_error& error) {
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reasonText(error.code()));
        }
        // Wczytaj returned false without throwing, so the record's own last error says why.
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reasonText(record.lastError()));
    };
    switch (kind) {
    case RecordKind::Option:
        return read(records.option);
    case RecordKind::ML:
        return read(records.ml);
    case RecordKind::Legend:
        // Legend breaks out of the switch, so the read below also serves as the function's final
        // return.
        break;
    }
    return read(records.legend);
}

} // namespace

BackupComparison compareWithSave(const BackupEntry& backup, const NumberFormat& format) {
    BackupComparison comparison;
    // A backup already marked unusable is reported without opening either file.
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
    // The backup is read before the save, and the first failure ends the comparison, so its reason
    // names that file's path.
    for (const auto& [path, records] : {std::pair{backup.path, inBackup}, std::pair{backup.save, inSave}})
        if (const QString why = readRecord(backup.kind, path, records); !why.isEmpty()) {
            comparison.status = BackupComparison::Status::Unreadable;
            comparison.reason = why;
            return comparison;
        }
    comparison.rows = shownDifferences(backup.kind, inBackup, inSave, format);
    // No rows means every field of the kind holds equal values in both files.
    comparison.status = comparison.rows.empty() ? BackupComparison::Status::Same : BackupComparison::Status::Differs;
    return comparison;
}

} // namespace velmora
