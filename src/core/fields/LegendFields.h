#pragma once

#include "core/fields/Field.h"
#include "core/legend/Baza_BL.h"

#include <array>

namespace velmora {

// The fields of a Become a Legend save, in the order the window lists them.
inline constexpr auto legendFields = std::to_array<Field>({
    VELMORA_FIELD(Legend, legend, Face, Face, "", {}),
    VELMORA_FIELD(Legend, legend, ID, Plain, "", {}),
    VELMORA_FIELD(Legend, legend, Hair, Plain, "", {}),
    Field{RecordKind::Legend, "Name", FieldType::Text, EditRule::NotSwept, "Name", {}, nullptr, nullptr},
    VELMORA_FIELD(Legend, legend, Atack, Ability, "Attack", {}),
    VELMORA_FIELD(Legend, legend, Defence, OffsetAbility, "Defence", {}),
    VELMORA_FIELD(Legend, legend, Balance, OffsetAbility, "Balance", {}),
    VELMORA_FIELD(Legend, legend, Stamina, OffsetAbility, "Stamina", {}),
    VELMORA_FIELD(Legend, legend, Speed, OffsetAbility, "Speed", {}),
    VELMORA_FIELD(Legend, legend, Acceleration, OffsetAbility, "Acceleration", {}),
    VELMORA_FIELD(Legend, legend, Response, OffsetAbility, "Response", {}),
    VELMORA_FIELD(Legend, legend, Agility, Ability, "Agility", {}),
    VELMORA_FIELD(Legend, legend, DrbAcc, Ability, "Dribble Accuracy", {}),
    VELMORA_FIELD(Legend, legend, DrbSpeed, Ability, "Dribble Speed", {}),
    VELMORA_FIELD(Legend, legend, ShoPA, Ability, "Short Pass Accuracy", {}),
    VELMORA_FIELD(Legend, legend, ShoPSpeed, Ability, "Short Pass Speed", {}),
    VELMORA_FIELD(Legend, legend, LonPA, Ability, "Long Pass Accuracy", {}),
    VELMORA_FIELD(Legend, legend, LonPSpeed, OffsetAbility, "Long Pass Speed", {}),
    VELMORA_FIELD(Legend, legend, ShotA, Ability, "Shot Accuracy", {}),
    VELMORA_FIELD(Legend, legend, Power, Ability, "Shot Power", {}),
    VELMORA_FIELD(Legend, legend, ShotTech, Ability, "Shot Technique", {}),
    VELMORA_FIELD(Legend, legend, FCA, Ability, "Free Kick Accuracy", {}),
    VELMORA_FIELD(Legend, legend, Swerve, Ability, "Curving/Swerve", {}),
    VELMORA_FIELD(Legend, legend, Header, Ability, "Header", {}),
    VELMORA_FIELD(Legend, legend, Jump, Ability, "Jump", {}),
    VELMORA_FIELD(Legend, legend, Tech, OffsetAbility, "", {}), // kept in the file, shown by no box of its own
    VELMORA_FIELD(Legend, legend, TW, OffsetAbility, "Technique", {}),
    VELMORA_FIELD(Legend, legend, Agr, Ability, "Aggresion", {}),
    VELMORA_FIELD(Legend, legend, Tena, Ability, "Tenacity", {}),
    VELMORA_FIELD(Legend, legend, Keeper, Ability, "Goalkeeper Skills", {}),
});

} // namespace velmora
