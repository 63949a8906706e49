#pragma once

#include "core/fields/FieldValue.h"
#include "core/fields/Fields.h"
#include "core/fields/NumberText.h"
#include "save/Differences.h"
#include "save/SaveCommand.h"
#include "save/SaveIdentity.h"
#include "save/SaveKinds.h"

#include <QObject>
#include <QString>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// What opening a save came to.
struct OpenOutcome {
    enum class Status {
        Opened,     // the record holds the file's values
        Missing,    // no such file
        Refused,    // a pipe, a device or a file far larger than a save: nothing was read
        Unreadable, // the system could not read it; `reason` says why
    };
    Status status = Status::Missing;
    QString reason;        // why it was refused or could not be read
    qint64 size = 0;       // the bytes it holds, once opened
    bool tooShort = false; // opened, but shorter than a save of its kind: the values past its end read as 0
};

// One field whose value differs from the value it had when the file was loaded or last saved.
struct FieldChange {
    const Field* field;
    FieldValue asLoaded;
    FieldValue now;
};

// What carrying this document's edits over to its file as it is now came to.
struct CarryOver {
    OpenOutcome opened;                    // the file read anew; when it was not Opened, nothing changed
    std::vector<const Field*> bothChanged; // fields the other program changed too, where this document's value won
};

// One open save: a row of the kind table, the record of that kind, the file it was read from with the identity
// its Save checks, and the values as they were loaded. The window's tabs and velmora-cli both open, edit,
// revert and save through it, and every edit goes through apply(). The record itself belongs to the caller
// (the window binds its boxes to it).
class SaveDocument : public QObject {
    Q_OBJECT
public:
    SaveDocument(RecordKind kind, Records records, QObject* parent = nullptr);

    [[nodiscard]] const SaveKindRow& row() const { return kindRow(m_kind); }
    [[nodiscard]] RecordKind kind() const { return m_kind; }
    [[nodiscard]] Records records() const { return m_records; }
    [[nodiscard]] std::span<const Field> fields() const { return fieldsOf(m_kind); }
    // The least size of a save of this kind.
    [[nodiscard]] std::uint64_t sizeNeeded() const;

    // Reads the file at `path` once: the record's values and the identity its Save checks come from the same
    // bytes. The record changes only when the whole file was read. Stale temporaries that a cut-off Save left
    // beside the file go first.
    OpenOutcome open(const QString& path);
    // Whether a file was opened into the record.
    [[nodiscard]] bool isOpen() const;
    // The canonical path of the file opened, empty before.
    [[nodiscard]] const QString& openedPath() const { return m_identity.path; }
    // What the opened file held when it was read or last saved.
    [[nodiscard]] const SaveIdentity& identity() const { return m_identity; }

    // How apply() reads numbers: the window's boxes read the user's locale; by default "-" and ".".
    void setNumberFormat(const NumberFormat& format) { m_format = format; }
    [[nodiscard]] const NumberFormat& numberFormat() const { return m_format; }

    // The value `text` stands for in `field` (of any kind) under its edit rule, as its box would take it; the name
    // as its Accept button would. Nothing when the box takes no such value.
    [[nodiscard]] std::optional<FieldValue> valueFor(const Field& field, const QString& text) const;
    // Puts `text` into `field` of this kind, under the edit rules. False when the field is of another kind or its
    // box takes no such value; the record is unchanged then.
    bool apply(const Field& field, const QString& text);
    // As above, with a value valueFor() gave.
    bool applyValue(const Field& field, const FieldValue& value);
    // Puts back a value the field held before (an undo): no edit rule runs and no edit is reported.
    void putBack(const Field& field, const FieldValue& value);

    [[nodiscard]] FieldValue value(const Field& field) const;
    [[nodiscard]] FieldValue valueAsLoaded(const Field& field) const;
    // The fields whose values differ from those loaded or last saved, in the order of the kind's fields.
    [[nodiscard]] std::vector<FieldChange> changes() const;
    // The changes as the window shows them: captions and values in its words, a relink as one row.
    [[nodiscard]] std::vector<ShownDifference> shownChanges(const NumberFormat& format) const;
    // Whether the values differ from those loaded or last saved.
    [[nodiscard]] bool isModified() const;
    // The values as loaded or last saved.
    void revert();
    // The values now are what the file holds (after a load whose edit rules the window applied, say).
    void markUnmodified();

    // Reads the opened file anew, as another program left it, and puts this document's edits (changes(), each at
    // its value now) on top: the fields only the other program changed keep the file's values, and where both
    // changed a field, this document's value wins (bothChanged names those). Every field is reported changed, and
    // each carried edit as an edit; the document is modified afterwards when any edit was carried. When the file
    // cannot be read, the record and the edits stay as they were.
    CarryOver carryOver();
    // Which of this document's edits carryOver() would put over a change of the other program: the fields whose
    // values in the file as it is now differ from those loaded, among changes(). Nothing changes here.
    Result<std::vector<const Field*>> changedBothWays() const;

    // Whether the opened file as it is now holds every edit the last Save of this document wrote into it (another
    // program may have changed other fields since, or put an older version back); an error when it cannot be read.
    Result<bool> holdsLastSavedEdits() const;

    // What a Save of this document needs: its row, the record's write and the identity to check.
    [[nodiscard]] SaveKind saveKind();
    // Runs `command` on the file as named by `savePath` (as the user named it). Emits stampingRun before each
    // run of the tool, confirmed once the first run put the save in place, and saved at the end.
    SaveOutcome save(SaveCommand& command, const QString& savePath);

Q_SIGNALS:
    // A field's value changed, by an edit, an undo or a revert.
    void fieldChanged(const velmora::Field* field);
    // An edit through apply(): the value before and after, for the history of edits.
    void edited(const velmora::Field* field, const velmora::FieldValue& before, const velmora::FieldValue& after);
    // The document went from saved to modified or back.
    void modifiedChanged(bool modified);

    void stampingRun(int run);
    void waiting(const QString& holder);         // another Save holds the work files: "velmora-cli, process 4242"
    void confirmed(const QString& confirmation); // "Save BL.bin"
    void saved(bool ok);

private:
    template <class Visit> decltype(auto) withRecord(Visit&& visit) const;
    template <class Visit> decltype(auto) withLoaded(Visit&& visit);
    void put(const Field& field, const FieldValue& value);
    Result<SaveIdentity> readOnDisk(const Records& onDisk) const;
    void noteModified();

    RecordKind m_kind;
    Records m_records;
    SaveIdentity m_identity;
    NumberFormat m_format = plainNumbers;
    // The record as loaded or last saved: only the one of this document's kind is used.
    Baza_Option m_loadedOption;
    Baza_ML m_loadedML;
    Baza_BL m_loadedLegend;
    Records m_asLoaded{m_loadedOption, m_loadedML, m_loadedLegend};
    bool m_modified = false;
    // The fields the last Save into the opened file changed, with the values it wrote.
    std::vector<std::pair<const Field*, FieldValue>> m_lastSavedEdits;
};

} // namespace velmora
