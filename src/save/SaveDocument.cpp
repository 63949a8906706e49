#include "save/SaveDocument.h"

#include "core/fields/FieldSweep.h"
#include "core/file/ReplaceFile.h"
#include "save/TextCodec.h"
#include "save/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora {

namespace {

const NumberFormat plainNumbers{".", "", "-"};

} // namespace

template <class Visit> decltype(auto) SaveDocument::withRecord(Visit&& visit) const {
    switch (m_kind) {
    case RecordKind::Option:
        return visit(m_records.option);
    case RecordKind::ML:
        return visit(m_records.ml);
    case RecordKind::Legend:
        break;
    }
    return visit(m_records.legend);
}

SaveDocument::SaveDocument(RecordKind kind, Records records, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_records(records) {
    withRecord([this](auto& record) { m_asLoaded = record; });
}

std::uint64_t SaveDocument::sizeNeeded() const {
    return withRecord([](const auto& record) { return record.fileSizeNeeded(); });
}

OpenOutcome SaveDocument::open(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return {OpenOutcome::Status::Missing,
                QCoreApplication::translate("velmora::SaveDocument", "No such file or directory")};
    if (const auto readable = mayRead(canonical, largestSaveFile); !readable)
        return {OpenOutcome::Status::Refused, readable.problem().reason};
    removeStaleTemporaries(toPath(canonical));
    return withRecord([&](auto& record) -> OpenOutcome {
        // Read into a copy: a file that cannot be read whole leaves the record as it was.
        std::decay_t<decltype(record)> loading;
        const auto identity =
            loadWithIdentity(canonical, [&loading](const ByteStore& bytes) { return loading.Wczytaj(bytes); });
        if (!identity)
            return {OpenOutcome::Status::Unreadable, identity.problem().reason};
        record = loading;
        m_identity = *identity;
        m_asLoaded = record;
        return {OpenOutcome::Status::Opened,
                {},
                m_identity.size,
                static_cast<std::uint64_t>(m_identity.size) < record.fileSizeNeeded()};
    });
}

bool SaveDocument::isOpen() const {
    return withRecord([](const auto& record) { return record.Loaded(); });
}

bool SaveDocument::apply(const TxtBinding& field, const QString& text) {
    if (field.record != m_kind)
        return false;
    if (isNameField(field)) {
        // As "Accept" does: a name that differs only in its padding leaves the bytes alone.
        if (!isLegendName(m_records.legend, text))
            m_records.legend.setName(toCodePage(text));
        return true;
    }
    const auto value = storedValue(field, text.toStdString(), plainNumbers);
    if (!value)
        return false;
    field.write(m_records, *value);
    return true;
}

bool SaveDocument::isModified() const {
    return withRecord([this](const auto& record) {
        using Record = std::decay_t<decltype(record)>;
        return record.Loaded() && !(record.values() == std::get<Record>(m_asLoaded).values());
    });
}

void SaveDocument::revert() {
    withRecord([this](auto& record) { record = std::get<std::decay_t<decltype(record)>>(m_asLoaded); });
}

SaveDocument::Snapshot SaveDocument::snapshot() const {
    return withRecord([](const auto& record) { return Snapshot(record); });
}

void SaveDocument::restore(const Snapshot& values) {
    withRecord([&values](auto& record) { record = std::get<std::decay_t<decltype(record)>>(values); });
}

void SaveDocument::markUnmodified() {
    withRecord([this](const auto& record) { m_asLoaded = record; });
}

SaveKind SaveDocument::saveKind() {
    const SaveKindRow& kind = row();
    return withRecord([&](auto& record) -> SaveKind {
        return {shownDescription(kind),
                QLatin1String(kind.workFileName),
                shownConfirmation(kind),
                [&record] { return record.Loaded(); },
                [&record](const std::filesystem::path& path) { record.Zapisz(path); },
                record.fileSizeNeeded(),
                &m_identity};
    });
}

SaveOutcome SaveDocument::save(SaveCommand& command, const QString& savePath) {
    command.onRun = [this](int run) { Q_EMIT stampingRun(run); };
    command.onConfirmed = [this](const QString& confirmation) { Q_EMIT confirmed(confirmation); };
    command.onWaiting = [this](const QString& holder) { Q_EMIT waiting(holder); };
    // What the Save writes: edits made while its later stamping runs go are not in the file, and stay unsaved.
    const Snapshot written = snapshot();
    const SaveOutcome outcome = command.run(saveKind(), savePath);
    if (outcome.saved())
        m_asLoaded = written;
    Q_EMIT saved(outcome.saved());
    return outcome;
}

} // namespace velmora
