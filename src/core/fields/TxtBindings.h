#pragma once

#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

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

using Baza_Legend = Baza_BL;

namespace detail {

template <class T> constexpr FieldType fieldTypeOf() {
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return FieldType::U8;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return FieldType::I16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return FieldType::I32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return FieldType::Currency;
}

} // namespace detail

// Field types follow from the accessors, so a row cannot claim a type its field does not have.
#define VELMORA_BIND(Index, Member, Record, Field, Rule)                                                               \
    TxtBinding {                                                                                                       \
        Index, RecordKind::Record, #Field, detail::fieldTypeOf<decltype(std::declval<Baza_##Record>().Field())>(),     \
            EditRule::Rule, [](const Records& r) -> std::int64_t { return r.Member.Field(); },                         \
            [](Records& r, std::int64_t value) {                                                                       \
                r.Member.set##Field(static_cast<decltype(std::declval<Baza_##Record>().Field())>(value));              \
            }                                                                                                          \
    }

inline constexpr std::array<TxtBinding, txtCount> txtBindings{{
    VELMORA_BIND(0, option, Option, Speed, Plain),
    VELMORA_BIND(1, option, Option, Hair, Plain),
    VELMORA_BIND(2, option, Option, Ball, Plain),
    VELMORA_BIND(3, option, Option, Stadium1, Plain),
    VELMORA_BIND(4, option, Option, Stadium2, Plain),
    VELMORA_BIND(5, option, Option, Kits, Plain),
    VELMORA_BIND(6, option, Option, Walpaper, Plain),
    VELMORA_BIND(7, option, Option, Teams, Plain),
    VELMORA_BIND(8, option, Option, Player, Plain),
    VELMORA_BIND(9, option, Option, Player2, Plain),
    VELMORA_BIND(10, option, Option, Sound, Plain),
    VELMORA_BIND(11, option, Option, GP, Plain),
    VELMORA_BIND(12, option, Option, Level, Plain),
    VELMORA_BIND(13, option, Option, Time, Plain),
    VELMORA_BIND(14, ml, ML, Money, Plain),
    VELMORA_BIND(15, ml, ML, Level, Plain),
    VELMORA_BIND(16, ml, ML, Time, Plain),
    VELMORA_BIND(17, ml, ML, Nego, Plain),
    VELMORA_BIND(18, ml, ML, CPlayer, Plain),
    VELMORA_BIND(19, ml, ML, PlayerD, Plain),
    VELMORA_BIND(20, ml, ML, Unit, Plain),
    VELMORA_BIND(21, ml, ML, Preve, Plain),
    VELMORA_BIND(22, ml, ML, Tran, Plain),
    VELMORA_BIND(23, legend, Legend, Face, Face),
    VELMORA_BIND(24, legend, Legend, ID, Plain),
    VELMORA_BIND(25, legend, Legend, Hair, Plain),
    TxtBinding{26, RecordKind::Legend, "Name", FieldType::Text, EditRule::NotSwept, nullptr, nullptr},
    VELMORA_BIND(27, legend, Legend, Atack, Ability),
    VELMORA_BIND(28, legend, Legend, Defence, OffsetAbility),
    VELMORA_BIND(29, legend, Legend, Balance, OffsetAbility),
    VELMORA_BIND(30, legend, Legend, Stamina, OffsetAbility),
    VELMORA_BIND(31, legend, Legend, Speed, OffsetAbility),
    VELMORA_BIND(32, legend, Legend, Acceleration, OffsetAbility),
    VELMORA_BIND(33, legend, Legend, Response, OffsetAbility),
    VELMORA_BIND(34, legend, Legend, Agility, Ability),
    VELMORA_BIND(35, legend, Legend, DrbAcc, Ability),
    VELMORA_BIND(36, legend, Legend, DrbSpeed, Ability),
    VELMORA_BIND(37, legend, Legend, ShoPA, Ability),
    VELMORA_BIND(38, legend, Legend, ShoPSpeed, Ability),
    VELMORA_BIND(39, legend, Legend, LonPA, Ability),
    VELMORA_BIND(40, legend, Legend, LonPSpeed, OffsetAbility),
    VELMORA_BIND(41, legend, Legend, ShotA, Ability),
    VELMORA_BIND(42, legend, Legend, Power, Ability),
    VELMORA_BIND(43, legend, Legend, ShotTech, Ability),
    VELMORA_BIND(44, legend, Legend, FCA, Ability),
    VELMORA_BIND(45, legend, Legend, Swerve, Ability),
    VELMORA_BIND(46, legend, Legend, Header, Ability),
    VELMORA_BIND(47, legend, Legend, Jump, Ability),
    VELMORA_BIND(48, legend, Legend, Tech, OffsetAbility), // the hidden box
    VELMORA_BIND(49, legend, Legend, TW, OffsetAbility),   // the box labelled "Technique"
    VELMORA_BIND(50, legend, Legend, Agr, Ability),
    VELMORA_BIND(51, legend, Legend, Tena, Ability),
    VELMORA_BIND(52, legend, Legend, Keeper, Ability),
}};

#undef VELMORA_BIND

static_assert([] {
    for (int i = 0; i < txtCount; ++i)
        if (txtBindings[static_cast<std::size_t>(i)].index != i)
            return false;
    return true;
}());

// Where a record's field is shown, by the field's name in the table above.
consteval int txtOf(RecordKind record, std::string_view field) {
    for (const auto& binding : txtBindings)
        if (binding.record == record && std::string_view(binding.field) == field)
            return binding.index;
    throw "no box shows this field";
}

// The legend's name: the one field of text, which no number rule applies to.
constexpr bool isNameField(const TxtBinding& binding) {
    return binding.type == FieldType::Text;
}
// A record's field by its name in the table above; nullptr when the record has none of that name.
constexpr const TxtBinding* bindingOf(RecordKind record, std::string_view field) {
    for (const auto& binding : txtBindings)
        if (binding.record == record && std::string_view(binding.field) == field)
            return &binding;
    return nullptr;
}

inline constexpr const TxtBinding& legendNameField = *bindingOf(RecordKind::Legend, "Name");
static_assert(isNameField(legendNameField));

// The boxes of one record: one tab's boxes, in index order.
struct TxtRange {
    int first;
    int last;
};
consteval TxtRange txtRangeOf(RecordKind record) {
    TxtRange range{txtCount, -1};
    for (const auto& binding : txtBindings) {
        if (binding.record == record) {
            range.first = std::min(range.first, binding.index);
            range.last = std::max(range.last, binding.index);
        }
    }
    return range;
}

inline constexpr TxtRange optionTxts = txtRangeOf(RecordKind::Option);
inline constexpr TxtRange mlTxts = txtRangeOf(RecordKind::ML);
inline constexpr TxtRange legendTxts = txtRangeOf(RecordKind::Legend);
inline constexpr int nameTxt = txtOf(RecordKind::Legend, "Name");
// The boxes the relink window's import fills.
inline constexpr int legendFaceTxt = txtOf(RecordKind::Legend, "Face");
inline constexpr int legendIdTxt = txtOf(RecordKind::Legend, "ID");
inline constexpr int legendHairTxt = txtOf(RecordKind::Legend, "Hair");

} // namespace velmora
