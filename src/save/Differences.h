#pragma once

#include "core/fields/FieldValue.h"
#include "core/fields/Fields.h"
#include "core/fields/NumberText.h"
#include "save/backups/BackupRestore.h"

#include <QString>
#include <vector>

namespace velmora {

// The context the window's captions are translated in: the field rows below speak the window's words.
inline constexpr const char* captionContext = "velmora::MainWindow";

// A value as the boxes show it, in `format`: a number under its field's rule, the name without its padding.
QString shownValue(const Field& field, const FieldValue& value, const NumberFormat& format = plainNumbers);

// A field's value in `records`.
FieldValue valueIn(const Field& field, const Records& records);

// One field whose values differ between two records of its kind.
struct FieldDifference {
    const Field* field;
    FieldValue one;
    FieldValue other;
};

// The fields of `kind` whose values differ between `one` and `other`, in the order of the kind's fields. The
// window's changes view, the restore window's comparison and velmora-cli diff all compare through this.
std::vector<FieldDifference> differences(RecordKind kind, const Records& one, const Records& other);

// A difference as the window shows it: a caption and both values in the window's words. The three fields a
// relink sets (ID, face, hair) make one row, as the relink sets them at once; so do the fields of one unlock
// check box, whose values are what the check box shows ("checked", "not checked", or "partly unlocked" for a
// mask a file may hold that is neither all nor none).
struct ShownDifference {
    std::vector<const Field*> fields;
    QString caption; // "Attack", "Currency Unit", "Face & Hair Relink", "Stadium Part"
    QString one;     // "55", "Euro", "ID 42, face 1234, hair 567", "checked"
    QString other;
};
std::vector<ShownDifference> shownDifferences(RecordKind kind, const Records& one, const Records& other,
                                              const NumberFormat& format);

// The window's caption of `field` ("Attack"; "Stadium Part" for both fields of its check box; "Player ID" for a
// box without a caption of its own), translated.
QString captionOf(const Field& field);
// `value` as the window shows it: a list's entry by its text, a number in `format`, the name without padding.
QString windowWords(const Field& field, const FieldValue& value, const NumberFormat& format);

// How a backup differs from its save as it is now, field by field in the window's words.
struct BackupComparison {
    enum class Status {
        Same,       // the backup holds the values the save holds now
        Differs,    // `rows`: the backup's values, then the save's
        Unreadable, // the backup or the save cannot be read: `reason` names which and why
    };
    Status status = Status::Same;
    std::vector<ShownDifference> rows;
    QString reason;
};
BackupComparison compareWithSave(const BackupEntry& backup, const NumberFormat& format);

} // namespace velmora
