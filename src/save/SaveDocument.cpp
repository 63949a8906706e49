/*
 * Keeps one open save of one of three record kinds, chosen by `m_kind`, beside a baseline copy of
 * that record as it was loaded or last saved. `withRecord` and `withLoaded` route every operation
 * to the record of this kind and its baseline. Edits go through `applyValue` or `putBack`, which
 * write through `put`. `changes` compares the baseline with the record, and `noteModified` turns
 * that comparison into `modifiedChanged` signals on each transition. `open` and `save` reset the
 * baseline, and `carryOver` and `changedBothWays` compare the edits with the file as another
 * program left it.
 */
#include "save/SaveDocument.h"

#include "core/fields/FieldText.h"
#include "core/file/ReplaceFile.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora {

// Calls `visit` on the record of this document's kind; `Legend`, and any value outside the three,
// reaches the legend record.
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

// The record as loaded, beside the record itself: visit(record, asLoaded).
template <class Visit> decltype(auto) SaveDocument::withLoaded(Visit&& visit) {
    switch (m_kind) {
    case RecordKind::Option:
        return visit(m_records.option, m_loadedOption);
    case RecordKind::ML:
        return visit(m_records.ml, m_loadedML);
    case RecordKind::Legend:
        break;
    }
    return visit(m_records.legend, m_loadedLegend);
}

// `markUnmodified` copies the given record into the baseline, so a new document starts with no
// changes.
SaveDocument::SaveDocument(RecordKind kind, Records records, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_records(records) {
    markUnmodified();
}

std::uint64_t SaveDocument::sizeNeeded() const {
    return withRecord([](const auto& record) { return record.fileSizeNeeded(); });
}

// Checks in order: the path must resolve, then `mayRead` must accept the file. Only then are stale
// temporaries removed and the file read.
OpenOutcome SaveDocument::open(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return {OpenOutcome::Status::Missing,
                QCoreApplication::translate("velmora::SaveDocument", "No such file or directory")};
    if (const auto readable = mayRead(canonical, largestSaveFile); !readable)
        return {OpenOutcome::Status::Refused, readable.problem().reason};
    removeStaleTemporaries(toPath(canonical));
    // The edits of the last Save belong to one file; opening a different file drops them, and
    // reopening the same one keeps them.
    if (canonical != m_identity.path)
        m_lastSavedEdits.clear();
    const OpenOutcome outcome = withLoaded([&](auto& record, auto& asLoaded) -> OpenOutcome {
        // Read into a copy: a file that cannot be read whole leaves the record as it was.
        std::decay_t<decltype(record)> loading;
        const auto identity =
            loadWithIdentity(canonical, [&loading](const ByteStore& bytes) { return loading.Wczytaj(bytes); });
        if (!identity)
            return {OpenOutcome::Status::Unreadable, identity.problem().reason};
        record = loading;
        // The record and its baseline are set from the same load, so right after opening `changes`
        // is empty. Example of `tooShort`: a 100-byte file where 128 are needed opens with
        // `tooShort` true.
        asLoaded = loading;
        m_identity = *identity;
        return {OpenOutcome::Status::Opened,
                {},
                m_identity.size,
                static_cast<std::uint64_t>(m_identity.size) < record.fileSizeNeeded()};
    });
    // Runs on every outcome; a failed open leaves the record as it was, and this only reports a
    // change in modified state.
    noteModified();
    return outcome;
}

CarryOver SaveDocument::carryOver() {
    // The edits are taken before `open`, because `open` resets the baseline and `changes` would
    // then be empty.
    const std::vector<FieldChange> mine = changes();
    CarryOver result{open(openedPath()), {}};
    if (result.opened.status != OpenOutcome::Status::Opened)
        return result;
    for (const Field& field : fields())
        Q_EMIT fieldChanged(&field);
    for (const FieldChange& change : mine) {
        // A field counts as changed by both sides when the reread value differs from this
        // document's old baseline. `applyValue` then puts this document's value and reports it
        // through `edited`.
        if (valueAsLoaded(*change.field) != change.asLoaded)
            result.bothChanged.push_back(change.field);
        applyValue(*change.field, change.now);
    }
    return result;
}

// The opened file as it is now, read into a record of the document's kind held by `onDisk`.
Result<SaveIdentity> SaveDocument::readOnDisk(const Records& onDisk) const {
    // Loads into the `onDisk` record of the same type as this document's record; callers then read
    // the other program's values from that record.
    return withRecord([&](const auto& record) {
        auto& fresh = [&]() -> auto& {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, Baza_Option>)
                return onDisk.option;
            else if constexpr (std::is_same_v<Record, Baza_ML>)
                return onDisk.ml;
            else
                return onDisk.legend;
        }
        ();
        return loadWithIdentity(openedPath(), [&fresh](const ByteStore& bytes) { return fresh.Wczytaj(bytes); });
    });
}

Result<std::vector<const Field*>> SaveDocument::changedBothWays() const {
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    // `onDisk` is built from these three locals, and the name is read straight from `legend` after
    // the load.
    const Records onDisk{option, ml, legend};
    if (const auto read = readOnDisk(onDisk); !read)
        return read.problem();
    std::vector<const Field*> both;
    for (const FieldChange& change : changes()) {
        const FieldValue there = isNameField(*change.field) ? FieldValue{legend.Name()} : change.field->read(onDisk);
        if (there != change.asLoaded)
            both.push_back(change.field);
    }
    return both;
}

// True when no Save has recorded edits. Otherwise it returns false at the first field whose value
// in the file is no longer the one the last Save wrote.
Result<bool> SaveDocument::holdsLastSavedEdits() const {
    Baza_Option option;
    Baza_ML ml;
    Baza_BL legend;
    const Records onDisk{option, ml, legend};
    if (const auto read = readOnDisk(onDisk); !read)
        return read.problem();
    for (const auto& [field, saved] : m_lastSavedEdits) {
        const FieldValue there = isNameField(*field) ? FieldValue{legend.Name()} : field->read(onDisk);
        if (there != saved)
            return false;
    }
    return true;
}

bool SaveDocument::isOpen() const {
    return withRecord([](const auto& record) { return record.Loaded(); });
}

std::optional<FieldValue> SaveDocument::valueFor(const Field& field, const QString& text) const {
    // The text is encoded to the code page first. A scratch `Baza_BL` gives a new name its stored
    // form, so the current record is not touched.
    if (isNameField(field)) {
        // As "Accept" does: a name that differs only in its padding keeps the bytes it has.
        const std::string bytes = toCodePage(text);
        if (m_records.legend.hasName(bytes))
            return m_records.legend.Name();
        Baza_BL holder;
        holder.setName(bytes);
        return holder.Name();
    }
    // Anything that `storedValue` rejects under `m_format` gives no value.
    if (const auto number = storedValue(field, text.toStdString(), m_format))
        return *number;
    return std::nullopt;
}

bool SaveDocument::apply(const Field& field, const QString& text) {
    if (field.record != m_kind)
        return false;
    const auto value = valueFor(field, text);
    return value && applyValue(field, *value);
}

bool SaveDocument::applyValue(const Field& field, const FieldValue& value) {
    // The value's type must match the field: text only for the name field, a number for every
    // other field. A mismatch, or a field of another kind, leaves the record unchanged.
    if (field.record != m_kind || std::holds_alternative<std::string>(value) != isNameField(field))
        return false;
    if (const auto* name = std::get_if<std::string>(&value)) {
        // A name that differs only in its padding keeps the bytes it has: the padding is the file's own.
        Baza_BL taken;
        taken.setName(*name);
        // A name matching the current one apart from padding counts as accepted, and nothing
        // changes or is signalled.
        if (m_records.legend.hasName(taken.nameWithoutPadding()))
            return true;
    }
    const FieldValue before = this->value(field);
    // An unchanged value emits nothing and records no edit.
    if (before == value)
        return true;
    put(field, value);
    Q_EMIT edited(&field, before, value);
    Q_EMIT fieldChanged(&field);
    noteModified();
    return true;
}

// Unlike `applyValue`, no `edited` signal, so an undo or revert is not itself recorded as an edit.
void SaveDocument::putBack(const Field& field, const FieldValue& value) {
    if (field.record != m_kind || this->value(field) == value)
        return;
    put(field, value);
    Q_EMIT fieldChanged(&field);
    noteModified();
}

void SaveDocument::put(const Field& field, const FieldValue& value) {
    if (const auto* name = std::get_if<std::string>(&value))
        m_records.legend.setName(*name);
    else
        field.write(m_records, std::get<std::int64_t>(value));
}

FieldValue SaveDocument::value(const Field& field) const {
    if (isNameField(field))
        return m_records.legend.Name();
    return field.read(m_records);
}

FieldValue SaveDocument::valueAsLoaded(const Field& field) const {
    if (isNameField(field))
        return m_loadedLegend.Name();
    return field.read(m_asLoaded);
}

// Each difference becomes a change from the baseline value to the record's current value, moved
// out instead of copied.
std::vector<FieldChange> SaveDocument::changes() const {
    std::vector<FieldChange> changed;
    for (FieldDifference& difference : differences(m_kind, m_asLoaded, m_records))
        changed.push_back({difference.field, std::move(difference.one), std::move(difference.other)});
    return changed;
}

std::vector<ShownDifference> SaveDocument::shownChanges(const NumberFormat& format) const {
    return shownDifferences(m_kind, m_asLoaded, m_records, format);
}

// An unopened document is never modified, whatever its record holds.
bool SaveDocument::isModified() const {
    return isOpen() && !changes().empty();
}

void SaveDocument::noteModified() {
    if (const bool modified = isModified(); modified != m_modified) {
        m_modified = modified;
        Q_EMIT modifiedChanged(modified);
    }
}

// Each changed field goes back to its baseline value through `putBack`. `modifiedChanged` fires
// once the last change is undone.
void SaveDocument::revert() {
    for (const FieldChange& change : changes())
        putBack(*change.field, change.asLoaded);
}

void SaveDocument::markUnmodified() {
    withLoaded([](const auto& record, auto& asLoaded) { asLoaded = record; });
    noteModified();
}

// The returned kind refers to this document's record and to `m_identity`, which `SaveCommand`
// updates after each replace. It must not outlive this document.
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
    // Replaces any callbacks the command had, so its signals reach this document.
    command.onRun = [this](int run) { Q_EMIT stampingRun(run); };
    command.onConfirmed = [this](const QString& confirmation) { Q_EMIT confirmed(confirmation); };
    command.onWaiting = [this](const QString& holder) { Q_EMIT waiting(holder); };
    // What the Save writes: edits made while its later stamping runs go are not in the file, and stay unsaved.
    std::vector<std::pair<const Field*, FieldValue>> written;
    for (const Field& field : fields())
        written.emplace_back(&field, value(field));
    const std::vector<FieldChange> edits = changes();
    // `saveKind` is built after the snapshot, and the command runs on the record as it is at that
    // moment.
    const SaveOutcome outcome = command.run(saveKind(), savePath);
    if (outcome.saved()) {
        m_lastSavedEdits.clear();
        for (const FieldChange& edit : edits)
            m_lastSavedEdits.emplace_back(edit.field, edit.now);
        // The baseline first becomes the record, then the snapshot overwrites it. Example: a field
        // saved as 5 and edited to 7 during a later run gets baseline 5 and value 7, so it stays a
        // change.
        withLoaded([](const auto& record, auto& asLoaded) { asLoaded = record; });
        for (const auto& [field, value] : written) {
            if (isNameField(*field))
                m_loadedLegend.setName(std::get<std::string>(value));
            else
                field->write(m_asLoaded, std::get<std::int64_t>(value));
        }
        noteModified();
    }
    // Emitted after every Save, including one that wrote nothing, with whether the save holds the
    // record.
    Q_EMIT saved(outcome.saved());
    return outcome;
}

} // namespace velmora
