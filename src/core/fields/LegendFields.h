#pragma once

#include "core/Translatable.h"
#include "core/fields/Field.h"
#include "core/legend/Baza_BL.h"

#include <array>

namespace velmora {

// The fields of a Become a Legend save, in the order the window lists them.
inline constexpr auto legendFields = std::to_array<Field>({
    VELMORA_FIELD(Legend, legend, Face, Face, "", {}),
    VELMORA_FIELD(Legend, legend, ID, Plain, "", {}),
    VELMORA_FIELD(Legend, legend, Hair, Plain, "", {}),
    Field{RecordKind::Legend,
          "Name",
          FieldType::Text,
          EditRule::NotSwept,
          QT_TRANSLATE_NOOP("velmora::MainWindow", "Name"),
          {},
          nullptr,
          nullptr},
    VELMORA_FIELD(Legend, legend, Atack, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Attack"), {}),
    VELMORA_FIELD(Legend, legend, Defence, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Defence"), {}),
    VELMORA_FIELD(Legend, legend, Balance, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Balance"), {}),
    VELMORA_FIELD(Legend, legend, Stamina, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Stamina"), {}),
    VELMORA_FIELD(Legend, legend, Speed, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed"), {}),
    VELMORA_FIELD(Legend, legend, Acceleration, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Acceleration"),
                  {}),
    VELMORA_FIELD(Legend, legend, Response, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Response"), {}),
    VELMORA_FIELD(Legend, legend, Agility, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Agility"), {}),
    VELMORA_FIELD(Legend, legend, DrbAcc, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Accuracy"), {}),
    VELMORA_FIELD(Legend, legend, DrbSpeed, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Speed"), {}),
    VELMORA_FIELD(Legend, legend, ShoPA, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Accuracy"), {}),
    VELMORA_FIELD(Legend, legend, ShoPSpeed, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Speed"), {}),
    VELMORA_FIELD(Legend, legend, LonPA, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Accuracy"), {}),
    VELMORA_FIELD(Legend, legend, LonPSpeed, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Speed"),
                  {}),
    VELMORA_FIELD(Legend, legend, ShotA, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Accuracy"), {}),
    VELMORA_FIELD(Legend, legend, Power, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Power"), {}),
    VELMORA_FIELD(Legend, legend, ShotTech, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Technique"), {}),
    VELMORA_FIELD(Legend, legend, FCA, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Free Kick Accuracy"), {}),
    VELMORA_FIELD(Legend, legend, Swerve, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Curving/Swerve"), {}),
    VELMORA_FIELD(Legend, legend, Header, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Header"), {}),
    VELMORA_FIELD(Legend, legend, Jump, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Jump"), {}),
    VELMORA_FIELD(Legend, legend, Tech, OffsetAbility, "", {}), // kept in the file, shown by no box of its own
    VELMORA_FIELD(Legend, legend, TW, OffsetAbility, QT_TRANSLATE_NOOP("velmora::MainWindow", "Technique"), {}),
    VELMORA_FIELD(Legend, legend, Agr, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Aggresion"), {}),
    VELMORA_FIELD(Legend, legend, Tena, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Tenacity"), {}),
    VELMORA_FIELD(Legend, legend, Keeper, Ability, QT_TRANSLATE_NOOP("velmora::MainWindow", "Goalkeeper Skills"), {}),
});

} // namespace velmora
