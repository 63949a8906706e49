#pragma once

#include "core/fields/Field.h"
#include "save/SettingKeys.h"
#include "save/cards/RecordCard.h"
#include "save/common/TextCodec.h"

#include <array>
#include <optional>

namespace velmora {

// What the three kinds of save differ in, for the window and the command line alike: one row per kind.
struct SaveKindRow {
    RecordKind record;
    const char* name;               // "option", "ml", "bl": velmora-cli's --kind and show --json
    const char* description;        // "Master League save", for messages (shownDescription gives it translated)
    const char* workFileName;       // the checksum tool's work file
    const char* confirmation;       // shown after the first stamping run
    CardKind card;                  // the card its values travel in
    std::optional<Setting> setting; // where the window stores the chosen save; none for the option file, which
                                    // follows the stored save folder
    const char* fileNamePattern;    // names that tell the kind (a regular expression, case aside)
};

inline constexpr std::array<SaveKindRow, 3> saveKinds{{
    {RecordKind::Option, "option", QT_TRANSLATE_NOOP("velmora::SaveKinds", "option file"), "Data.bin",
     QT_TRANSLATE_NOOP("velmora::SaveKinds", "Save OPTION.bin"), CardKind::Options, std::nullopt, "^OPTION\\.bin$"},
    {RecordKind::ML, "ml", QT_TRANSLATE_NOOP("velmora::SaveKinds", "Master League save"), "ML.bin",
     QT_TRANSLATE_NOOP("velmora::SaveKinds", "Save ML.bin"), CardKind::MasterLeague, Setting::LeagueSave,
     "^ML.*\\.bin$"},
    {RecordKind::Legend, "bl", QT_TRANSLATE_NOOP("velmora::SaveKinds", "Become a Legend save"), "BL.bin",
     QT_TRANSLATE_NOOP("velmora::SaveKinds", "Save BL.bin"), CardKind::Player, Setting::LegendSave, "^BL.*\\.bin$"},
}};

// A kind's description and confirmation as the user reads them: in the user's language where the program installed
// a translation (the window does; velmora-cli never does, so scripts always read English).
inline QString shownDescription(const SaveKindRow& row) {
    return translatedText("velmora::SaveKinds", row.description);
}
inline QString shownConfirmation(const SaveKindRow& row) {
    return translatedText("velmora::SaveKinds", row.confirmation);
}

constexpr const SaveKindRow& kindRow(RecordKind record) {
    for (const auto& row : saveKinds)
        if (row.record == record)
            return row;
    return saveKinds[0];
}

} // namespace velmora
