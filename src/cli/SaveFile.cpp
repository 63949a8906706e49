#include "cli/SaveFile.h"

#include "cli/ConsolePlatform.h"
#include "core/fields/FieldSweep.h"
#include "core/file/ReplaceFile.h"
#include "save/SaveCommand.h"
#include "save/SaveLocations.h"
#include "save/TextCodec.h"
#include "save/cards/RecordCard.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora::cli {

namespace {

// What the three kinds of save differ in on the command line and in their Save.
struct KindRow {
    RecordKind kind;
    const char* name;         // for --kind and show --json
    const char* description;  // for messages
    const char* workFileName; // the checksum tool's work file
    const char* confirmation; // after the first stamping run
};
constexpr KindRow kindRows[] = {
    {RecordKind::Option, "option", "option file", "Data.bin", "Save OPTION.bin"},
    {RecordKind::ML, "ml", "Master League save", "ML.bin", "Save ML.bin"},
    {RecordKind::Legend, "bl", "Become a Legend save", "BL.bin", "Save BL.bin"},
};

const KindRow& rowOf(RecordKind kind) {
    for (const auto& row : kindRows)
        if (row.kind == kind)
            return row;
    return kindRows[0];
}

} // namespace

std::optional<RecordKind> kindOf(const QString& path, const QString& given, QString& problem) {
    for (const auto& row : kindRows)
        if (given == QLatin1String(row.name))
            return row.kind;
    if (!given.isEmpty()) {
        problem = QStringLiteral("unknown kind \"%1\": option, ml or bl").arg(given);
        return std::nullopt;
    }
    const QString name = QFileInfo(path).fileName();
    if (name.compare(QLatin1String("OPTION.bin"), Qt::CaseInsensitive) == 0)
        return RecordKind::Option;
    static const QRegularExpression ml(QStringLiteral("^ML.*\\.bin$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bl(QStringLiteral("^BL.*\\.bin$"), QRegularExpression::CaseInsensitiveOption);
    if (ml.match(name).hasMatch())
        return RecordKind::ML;
    if (bl.match(name).hasMatch())
        return RecordKind::Legend;
    problem = QStringLiteral("%1: the kind of save does not follow from the name; give --kind option, ml or bl")
                  .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

QString kindName(RecordKind kind) {
    return QLatin1String(rowOf(kind).name);
}

SaveFile::SaveFile(const QString& path, RecordKind kind, Use use)
    : m_kind(kind)
    , m_path(path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const auto load = [&](const ByteStore& store) {
        return withRecord([&](auto& record) { return std::pair(record.Wczytaj(store), record.fileSizeNeeded()); });
    };
    const auto unreadable = [&](const QString& reason) {
        return Failure{UnreadableInput, QStringLiteral("cannot read %1: %2").arg(shown, reason)};
    };
    if (canonical.isEmpty())
        throw unreadable(QStringLiteral("No such file or directory"));
    if (const QString refused = refusalOf(canonical, largestSaveFile); !refused.isEmpty())
        throw unreadable(refused);

    std::uint64_t size = 0;
    std::pair<bool, std::uint64_t> loaded;
    if (use == Use::Edit) {
        removeStaleTemporaries(toPath(canonical)); // what a Save that was cut off left beside it
        // The values and the identity the Save checks come from the same bytes.
        const QString error = loadWithIdentity(
            canonical,
            [&](const ByteStore& store) {
                loaded = load(store);
                return loaded.first;
            },
            m_identity);
        if (!error.isEmpty())
            throw unreadable(error);
        size = static_cast<std::uint64_t>(m_identity.size);
    } else {
        try {
            const FileStore store(toPath(canonical), RawFile::Mode::Read, largestSaveFile);
            loaded = load(store);
            size = store.size();
        } catch (const std::system_error& error) {
            throw unreadable(QString::fromLocal8Bit(error.code().message()));
        }
    }
    if (!loaded.first)
        throw unreadable(QStringLiteral("a read failed"));
    if (size < loaded.second)
        throw Failure{UnreadableInput, QStringLiteral("%1 is shorter than a %2: it holds %3 bytes, a %2 holds at "
                                                      "least %4 bytes")
                                           .arg(shown, QLatin1String(rowOf(kind).description))
                                           .arg(size)
                                           .arg(loaded.second)};
}

std::vector<std::pair<QString, QString>> SaveFile::shownValues() {
    std::vector<std::pair<QString, QString>> values;
    const Records all = records();
    for (const auto& binding : txtBindings) {
        if (binding.record != m_kind)
            continue;
        const QString field = QString::fromLatin1(binding.field);
        if (binding.index == nameTxt)
            values.emplace_back(field, legendNameText(m_legend));
        else
            values.emplace_back(field, QString::fromStdString(displayText(binding, all, plainNumbers)));
    }
    return values;
}

bool SaveFile::save() {
    ConsolePlatform platform;
    BackupStore backups;
    SaveCommand command(platform, nullptr, SaveLocations::defaults(), backups);
    const KindRow& row = rowOf(m_kind);
    const SaveKind kind = withRecord([&](auto& record) -> SaveKind {
        return {QLatin1String(row.description),
                QLatin1String(row.workFileName),
                QLatin1String(row.confirmation),
                [&record] { return record.Loaded(); },
                [&record](const std::filesystem::path& path) { record.Zapisz(path); },
                record.fileSizeNeeded(),
                &m_identity};
    });
    return command.run(kind, m_path);
}

namespace {

// A name as the command line compares it: case and blanks aside ("currency unit" is "CurrencyUnit").
QString folded(QString text) {
    text.remove(QLatin1Char(' '));
    return text.toCaseFolded();
}

QString wordText(std::string_view word) {
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

} // namespace

const TxtBinding* fieldNamed(RecordKind kind, const QString& name) {
    const QString wanted = folded(name);
    for (const auto& binding : txtBindings) {
        const FieldWords& words = wordsOf(binding);
        if (binding.record == kind && (wanted == folded(wordText(words.field)) ||
                                       (!words.label.empty() && wanted == folded(wordText(words.label)))))
            return &binding;
    }
    return nullptr;
}

QString fieldList(RecordKind kind) {
    QStringList names;
    for (const auto& binding : txtBindings) {
        const FieldWords& words = wordsOf(binding);
        if (binding.record != kind)
            continue;
        if (words.label.empty() || folded(wordText(words.label)) == folded(wordText(words.field)))
            names << wordText(words.field);
        else
            names << QStringLiteral("%1 (%2)").arg(wordText(words.label), wordText(words.field));
    }
    return names.join(QStringLiteral(", "));
}

std::optional<QString> entryCode(const TxtBinding& binding, const QString& text) {
    const CodeTable entries = wordsOf(binding).entries;
    const QString wanted = folded(text);
    for (std::size_t code = 0; code < entries.size(); ++code)
        if (wanted == folded(wordText(entries[code])))
            return QString::number(code);
    return std::nullopt;
}

QString entryList(const TxtBinding& binding) {
    QStringList entries;
    for (const auto entry : wordsOf(binding).entries)
        entries << wordText(entry);
    return entries.join(QStringLiteral(", "));
}

} // namespace velmora::cli
