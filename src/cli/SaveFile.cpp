#include "cli/SaveFile.h"

#include "cards/RecordCard.h"
#include "checksum/SaveCommand.h"
#include "checksum/SaveLocations.h"
#include "cli/ConsolePlatform.h"
#include "common/FieldSweep.h"
#include "common/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora::cli {

std::optional<RecordKind> kindOf(const QString& path, const QString& given, QString& problem) {
    if (given == QLatin1String("option"))
        return RecordKind::Option;
    if (given == QLatin1String("ml"))
        return RecordKind::ML;
    if (given == QLatin1String("bl"))
        return RecordKind::Legend;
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
    switch (kind) {
    case RecordKind::Option:
        return QStringLiteral("option");
    case RecordKind::ML:
        return QStringLiteral("ml");
    case RecordKind::Legend:
        return QStringLiteral("bl");
    }
    return {};
}

namespace {

QString kindDescription(RecordKind kind) {
    switch (kind) {
    case RecordKind::Option:
        return QStringLiteral("option file");
    case RecordKind::ML:
        return QStringLiteral("Master League save");
    case RecordKind::Legend:
        return QStringLiteral("Become a Legend save");
    }
    return {};
}

} // namespace

SaveFile::SaveFile(const QString& path, RecordKind kind, Use use)
    : m_kind(kind)
    , m_path(path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const auto load = [&](const ByteStore& store) {
        switch (kind) {
        case RecordKind::Option:
            return std::pair(m_option.Wczytaj(store), m_option.fileSizeNeeded());
        case RecordKind::ML:
            return std::pair(m_ml.Wczytaj(store), m_ml.fileSizeNeeded());
        case RecordKind::Legend:
            break;
        }
        return std::pair(m_legend.Wczytaj(store), m_legend.fileSizeNeeded());
    };
    const auto unreadable = [&](const QString& reason) {
        return Failure{UnreadableInput, QStringLiteral("cannot read %1: %2").arg(shown, reason)};
    };
    if (canonical.isEmpty())
        throw unreadable(QStringLiteral("No such file or directory"));

    std::uint64_t size = 0;
    std::pair<bool, std::uint64_t> loaded;
    if (use == Use::Edit) {
        // The values and the identity the Save checks come from the same bytes.
        QByteArray bytes;
        if (const QString error = readWholeFile(canonical, bytes); !error.isEmpty())
            throw unreadable(error);
        loaded = load(MemoryStore(
            std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size()))));
        m_identity = SaveIdentity::of(canonical, bytes);
        size = static_cast<std::uint64_t>(bytes.size());
    } else {
        try {
            const FileStore store(toPath(canonical), RawFile::Mode::Read);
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
                                           .arg(shown, kindDescription(kind))
                                           .arg(size)
                                           .arg(loaded.second)};
}

Records SaveFile::records() const {
    auto& self = const_cast<SaveFile&>(*this);
    return {self.m_option, self.m_ml, self.m_legend};
}

std::vector<std::pair<QString, QString>> SaveFile::shownValues() const {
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
    const auto kind = [&]() -> SaveKind {
        const QString description = kindDescription(m_kind);
        switch (m_kind) {
        case RecordKind::Option:
            return {description,
                    QStringLiteral("Data.bin"),
                    QStringLiteral("Save OPTION.bin"),
                    [this] { return m_option.Loaded(); },
                    [this](const std::filesystem::path& path) { m_option.Zapisz(path); },
                    m_option.fileSizeNeeded(),
                    &m_identity};
        case RecordKind::ML:
            return {description,
                    QStringLiteral("ML.bin"),
                    QStringLiteral("Save ML.bin"),
                    [this] { return m_ml.Loaded(); },
                    [this](const std::filesystem::path& path) { m_ml.Zapisz(path); },
                    m_ml.fileSizeNeeded(),
                    &m_identity};
        case RecordKind::Legend:
            break;
        }
        return {description,
                QStringLiteral("BL.bin"),
                QStringLiteral("Save BL.bin"),
                [this] { return m_legend.Loaded(); },
                [this](const std::filesystem::path& path) { m_legend.Zapisz(path); },
                m_legend.fileSizeNeeded(),
                &m_identity};
    }();
    return command.run(kind, m_path);
}

const TxtBinding* fieldNamed(RecordKind kind, const QString& name) {
    for (const auto& binding : txtBindings)
        if (binding.record == kind && name.compare(QLatin1String(binding.field), Qt::CaseInsensitive) == 0)
            return &binding;
    return nullptr;
}

} // namespace velmora::cli
