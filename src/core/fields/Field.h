#pragma once

#include "core/fields/CodeTable.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmora {

class Baza_Option;
class Baza_ML;
class Baza_BL;

enum class RecordKind { Option, ML, Legend };

// The three records a field may belong to; a field reads and writes only its own.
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
    NotSwept,      // the player name, taken whole by its own button
};

// One field of a record: its place (the record's accessor), its rule, and the words the window shows for it.
struct Field {
    RecordKind record;
    std::string_view name; // the record's name for it ("Atack"), used by cards and the command line
    FieldType type;
    EditRule rule;
    // The window's caption for it, translated where it is shown (in the main window's context, where the boxes'
    // captions are); empty when its box has none of its own.
    std::string_view label;
    CodeTable entries; // the entries of the list that shows it, by code; empty for a box
    std::int64_t (*read)(const Records&);
    void (*write)(Records&, std::int64_t);
};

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

// A row of a field table. The type follows from the record's accessor, so a row cannot claim a type its field
// does not have.
#define VELMORA_FIELD(Kind, Member, Name, Rule, Label, Entries)                                                        \
    Field {                                                                                                            \
        RecordKind::Kind, #Name, detail::fieldTypeOf<decltype(std::declval<const Records&>().Member.Name())>(),        \
            EditRule::Rule, Label, Entries, [](const Records& r) -> std::int64_t { return r.Member.Name(); },          \
            [](Records& r, std::int64_t value) { r.Member.set##Name(static_cast<decltype(r.Member.Name())>(value)); }  \
    }

// The legend's name: the one field of text, which no number rule applies to.
constexpr bool isNameField(const Field& field) {
    return field.type == FieldType::Text;
}

} // namespace velmora
