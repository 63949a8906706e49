#pragma once

#include "core/fields/FieldWords.h"
#include "core/fields/NumberText.h"
#include "core/fields/TxtBindings.h"
#include "save/SaveDocument.h"

#include <QString>
#include <cstdio>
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

// `text` and a line end: in the local 8-bit encoding; on Windows through the console's wide interface, or as
// UTF-8 into a pipe or file.
void printLine(const QString& text, std::FILE* to);

// The number format of the command line, whatever the locale: "-" and ".", no grouping.
inline const NumberFormat plainNumbers{".", "", "-"};

// The kind of save a path names (OPTION.bin, ML*.bin, BL*.bin), or `given` ("option", "ml", "bl") when set.
std::optional<RecordKind> kindOf(const QString& path, const QString& given, QString& problem);
QString kindName(RecordKind kind);

// One save file with its record, opened once through a save document: the values and the identity its Save
// checks come from the same bytes.
class SaveFile {
public:
    // Throws Failure (UnreadableInput) when the file cannot be read or is shorter than its kind.
    SaveFile(const QString& path, RecordKind kind);

    [[nodiscard]] RecordKind kind() const { return m_kind; }
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] Records records() { return {m_option, m_ml, m_legend}; }
    [[nodiscard]] SaveDocument& document() { return m_document; }

    // Each field of the record by name, as the window shows it (the name as text), in the binding table's order.
    [[nodiscard]] std::vector<std::pair<QString, QString>> shownValues();

    // Runs the window's Save for this record (backup, work copy, the checksum tool's six runs, validated
    // replace); its messages go to standard output and error. False when it failed.
    bool save();

private:
    RecordKind m_kind;
    QString m_path;
    Baza_Option m_option;
    Baza_ML m_ml;
    Baza_BL m_legend;
    SaveDocument m_document; // over the three records above
};

// A field of `kind` by the record's name for it or by the window's caption, case and blanks aside ("Atack",
// "attack", "Currency Unit"); nullptr when the record has no such field.
const TxtBinding* fieldNamed(RecordKind kind, const QString& name);
// The fields of `kind` as fieldNamed() takes them, for a message: "Attack (Atack), Defence, ...".
QString fieldList(RecordKind kind);
// The code of the list entry `text` names, case and blanks aside ("pounds" is "3"); nothing when the field is
// no list or has no such entry.
std::optional<QString> entryCode(const TxtBinding& binding, const QString& text);
// The entries of the list that shows `binding`, for a message; empty for a box.
QString entryList(const TxtBinding& binding);

} // namespace velmora::cli
