#pragma once

#include "core/fields/Field.h"
#include "core/fields/MatchCodes.h"
#include "core/option/Baza_Option.h"

#include <array>

namespace velmora {

// The fields of the option file, in the order the window lists them.
inline constexpr auto optionFields = std::to_array<Field>({
    VELMORA_FIELD(Option, option, Speed, Plain, "Speed Game Level", {}),
    VELMORA_FIELD(Option, option, Hair, Plain, "Hairstyles", {}),
    VELMORA_FIELD(Option, option, Ball, Plain, "Balls", {}),
    VELMORA_FIELD(Option, option, Stadium1, Plain, "Stadium Part", {}),
    VELMORA_FIELD(Option, option, Stadium2, Plain, "", {}), // the second half of "Stadium Part"
    VELMORA_FIELD(Option, option, Kits, Plain, "Mode Expansion Kits", {}),
    VELMORA_FIELD(Option, option, Walpaper, Plain, "Wallpapers", {}),
    VELMORA_FIELD(Option, option, Teams, Plain, "Team", {}),
    VELMORA_FIELD(Option, option, Player, Plain, "Player", {}),
    VELMORA_FIELD(Option, option, Player2, Plain, "", {}), // the second half of "Player"
    VELMORA_FIELD(Option, option, Sound, Plain, "Sounds", {}),
    VELMORA_FIELD(Option, option, GP, Plain, "GP Point", {}),
    VELMORA_FIELD(Option, option, Level, Plain, "Match Level", Extra::levelTexts),
    VELMORA_FIELD(Option, option, Time, Plain, "Match Time", Extra::timeTexts),
});

} // namespace velmora
