#pragma once

#include "core/fields/TxtBindings.h"
#include "save/SaveCommand.h"
#include "save/SaveIdentity.h"
#include "save/SaveKinds.h"

#include <QObject>
#include <QString>
#include <variant>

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

// One open save: a row of the kind table, the record of that kind, the file it was read from with the identity
// its Save checks, and the values as they were loaded. The window's tabs and velmora-cli both open, edit,
// revert and save through it. The record itself belongs to the caller (the window binds its boxes to it).
class SaveDocument : public QObject {
    Q_OBJECT
public:
    SaveDocument(RecordKind kind, Records records, QObject* parent = nullptr);

    [[nodiscard]] const SaveKindRow& row() const { return kindRow(m_kind); }
    [[nodiscard]] RecordKind kind() const { return m_kind; }
    [[nodiscard]] Records records() const { return m_records; }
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

    // Puts `text` into `field` (of this kind) as its box would take it, under the edit rules; the name as its
    // Accept button would. False when the box takes no such value.
    bool apply(const TxtBinding& field, const QString& text);
    // Whether the values differ from those loaded or last saved.
    [[nodiscard]] bool isModified() const;
    // The values as loaded or last saved.
    void revert();
    // The values as they are now, to be put back later (an undo).
    using Snapshot = std::variant<Baza_Option, Baza_ML, Baza_BL>;
    [[nodiscard]] Snapshot snapshot() const;
    void restore(const Snapshot& values);
    // The values now are what the file holds (after a load that the window fills in, say).
    void markUnmodified();

    // What a Save of this document needs: its row, the record's write and the identity to check.
    [[nodiscard]] SaveKind saveKind();
    // Runs `command` on the file as named by `savePath` (as the user named it). Emits stampingRun before each
    // run of the tool, confirmed once the first run put the save in place, and saved at the end.
    SaveOutcome save(SaveCommand& command, const QString& savePath);

Q_SIGNALS:
    void stampingRun(int run);
    void waiting(const QString& holder);         // another Save holds the work files: "velmora-cli, process 4242"
    void confirmed(const QString& confirmation); // "Save BL.bin"
    void saved(bool ok);

private:
    template <class Visit> decltype(auto) withRecord(Visit&& visit) const;

    RecordKind m_kind;
    Records m_records;
    SaveIdentity m_identity;
    Snapshot m_asLoaded; // the record as loaded or last saved
};

} // namespace velmora
