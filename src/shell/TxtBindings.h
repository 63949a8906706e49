#pragma once

#include "legend/Baza_BL.h"
#include "masterleague/Baza_ML.h"
#include "option/Baza_Option.h"

#include <array>
#include <cstdint>

namespace velmora {

// The three records the main window edits.
struct Records {
    Baza_Option& option;
    Baza_ML& ml;
    Baza_BL& legend;
};

enum class FieldType { U8, I16, I32, Currency, Text };

// How an edited box becomes its field.
enum class EditRule {
    Plain,         // convert to the field's type
    Face,          // floor below 256, rounded from there on
    Ability,       // 0 to 99, above 99 stored as 99
    OffsetAbility, // as Ability, stored with 128 added and shown less 128
    NotSwept,      // the player name, committed by its own button
};

enum class RecordKind { Option, ML, Legend };

// One element of the main window's `txt` array: the record field it edits and how.
struct TxtBinding {
    int index;
    RecordKind record;
    const char* field;
    FieldType type;
    EditRule rule;
    std::int64_t (*read)(const Records&);
    void (*write)(Records&, std::int64_t);
};

inline constexpr int txtCount = 53;
inline constexpr int nameTxt = 26;

extern const std::array<TxtBinding, txtCount> txtBindings;

} // namespace velmora
