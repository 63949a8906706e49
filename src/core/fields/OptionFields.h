#pragma once

#include "core/Translatable.h"
#include "core/fields/Field.h"
#include "core/fields/MatchCodes.h"
#include "core/option/Baza_Option.h"

#include <array>

namespace velmora {

// The fields of the option file, in the order the window lists them.
inline constexpr auto optionFields = std::to_array<Field>({
    VELMORA_FIELD(Option, option, Speed, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed Game Level"), {}),
    VELMORA_FIELD(Option, option, Hair, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Hairstyles"), {}),
    VELMORA_FIELD(Option, option, Ball, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Balls"), {}),
    VELMORA_FIELD(Option, option, Stadium1, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Stadium Part"), {}),
    VELMORA_FIELD(Option, option, Stadium2, Plain, "", {}), // the second half of "Stadium Part"
    VELMORA_FIELD(Option, option, Kits, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Mode Expansion Kits"), {}),
    VELMORA_FIELD(Option, option, Walpaper, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Wallpapers"), {}),
    VELMORA_FIELD(Option, option, Teams, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Team"), {}),
    VELMORA_FIELD(Option, option, Player, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Player"), {}),
    VELMORA_FIELD(Option, option, Player2, Plain, "", {}), // the second half of "Player"
    VELMORA_FIELD(Option, option, Sound, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Sounds"), {}),
    VELMORA_FIELD(Option, option, GP, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "GP Point"), {}),
    VELMORA_FIELD(Option, option, Level, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Level"),
                  Extra::levelTexts),
    VELMORA_FIELD(Option, option, Time, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Time"),
                  Extra::timeTexts),
});

// What a mask of unlock flags unlocks: everything of its content, nothing, or some of it (a file may hold any mask).
enum class UnlockState { Unlocked, Locked, Partly };

// An unlock of the option file: a mask of flags in one field, or in two, that the window shows as one check box
// named by the first field's caption. Checked sets every flag of its content, unchecked clears them all.
struct Unlock {
    std::string_view field;
    std::int64_t all;             // the first field with every flag of the content set
    std::string_view secondField; // empty when the content has one field
    std::int64_t secondAll;

    [[nodiscard]] constexpr bool holds(std::string_view name) const {
        return name == field || (!secondField.empty() && name == secondField);
    }
    // The state of masks `first` and `second` (ignored without a second field).
    [[nodiscard]] constexpr UnlockState state(std::int64_t first, std::int64_t second) const {
        const bool hasSecond = !secondField.empty();
        if (first == all && (!hasSecond || second == secondAll))
            return UnlockState::Unlocked;
        if (first == 0 && (!hasSecond || second == 0))
            return UnlockState::Locked;
        return UnlockState::Partly;
    }
};

inline constexpr auto optionUnlocks = std::to_array<Unlock>({
    {"Hair", 2097150, {}, 0}, // bits 1 to 20: bit 0 stays clear
    {"Ball", 31, {}, 0},
    {"Stadium1", -1, "Stadium2", 1023},
    {"Kits", 63, {}, 0},
    {"Walpaper", 63, {}, 0},
    {"Teams", 127, {}, 0},
    {"Player", -1, "Player2", 255},
    {"Sound", 511, {}, 0},
});

} // namespace velmora
