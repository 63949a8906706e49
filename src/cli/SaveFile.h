#pragma once

#include "core/fields/Fields.h"
#include "core/fields/NumberText.h"
#include "save/SaveDocument.h"
#include "save/common/Result.h"

#include <QString>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::cli {

// Exit statuses, distinct for each kind of failure.
enum Exit : int {
    Done = 0,
    Differ = 1,     // diff: the saves differ
    UsageError = 2, // a wrong command, option, field or value
    UnreadableInput = 3,
    SaveFailed = 4, // the Save, or writing a card
};

// A failure with its exit status and one line for standard error.
struct Failure {
    Exit exit;
    QString message;
};

// What a step of a command gives: its value, or the failure that ends the command.
template <class T = void> using Outcome = Result<T, Failure>;

// `text` and a line end: in the local 8-bit encoding; on Windows through the console's wide interface, or as
// UTF-8 into a pipe or file.
void printLine(const QString& text, std::FILE* to);

// The kind of save a path names (OPTION.bin, ML*.bin, BL*.bin), or `given` ("option", "ml", "bl") when set.
Outcome<RecordKind> kindOf(const QString& path, const QString& given = {});
QString kindName(RecordKind kind);

// One save file with its record, opened once through a save document: the values and the identity its Save
// checks come from the same bytes.
class SaveFile {
public:
    // The save at `path`; UnreadableInput when it cannot be read or is shorter than its kind.
    static Outcome<std::unique_ptr<SaveFile>> open(const QString& path, RecordKind kind);

    [[nodiscard]] RecordKind kind() const { return m_kind; }
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] Records records() { return {m_option, m_ml, m_legend}; }
    [[nodiscard]] SaveDocument& document() { return m_document; }

    // Each field of the record by name, as the window shows it (the name as text), in the order of its fields.
    [[nodiscard]] std::vector<std::pair<QString, QString>> shownValues() const;

    // Runs the window's Save for this record (backup, work copy, the checksum tool's six runs, validated
    // replace); its messages go to standard output and error. False when it failed.
    bool save();

private:
    SaveFile(const QString& path, RecordKind kind);

    RecordKind m_kind;
    QString m_path;
    Baza_Option m_option;
    Baza_ML m_ml;
    Baza_BL m_legend;
    SaveDocument m_document; // over the three records above
};

// A field of `kind` by the record's name for it or by the window's caption, case and blanks aside ("Atack",
// "attack", "Currency Unit"); nullptr when the record has no such field.
const Field* fieldNamed(RecordKind kind, const QString& name);
// The fields of `kind` as fieldNamed() takes them, for a message: "Attack (Atack), Defence, ...".
QString fieldList(RecordKind kind);
// The code of the list entry `text` names, case and blanks aside ("pounds" is "3"); nothing when the field is
// no list or has no such entry.
std::optional<QString> entryCode(const Field& field, const QString& text);
// The entries of the list that shows `field`, for a message; empty for a box.
QString entryList(const Field& field);
// The record's name for `field`, as the command line prints it.
QString nameOf(const Field& field);

} // namespace velmora::cli
