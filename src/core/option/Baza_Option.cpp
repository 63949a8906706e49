/*
 * Gives the option record its layout: 24 rows, of which eleven place the Player mask and ten of
 * those are marked Copy::WriteOnly; each other row places one value, and two compile-time checks
 * guard the table.
 */
#include "core/option/Baza_Option.h"

#include <array>

namespace velmora {

namespace {

using V = OptionValues;

// The player unlock mask is kept in eleven places; the game reads the first.
constexpr std::array<FieldRow<V>, 24> optionLayout{{
    field<&V::Time>(0x01AC),
    field<&V::Level>(0x01B2),
    field<&V::Player>(0x8738),
    field<&V::Player>(0x873C, Copy::WriteOnly),
    field<&V::Player>(0x8740, Copy::WriteOnly),
    field<&V::Player>(0x8744, Copy::WriteOnly),
    field<&V::Player>(0x8748, Copy::WriteOnly),
    field<&V::Speed>(0x87C7),
    field<&V::GP>(0x87D0),
    field<&V::Hair>(0x87D4),
    field<&V::Ball>(0x87E0),
    field<&V::Stadium1>(0x87E4),
    field<&V::Stadium2>(0x87E8),
    field<&V::Kits>(0x87EC),
    field<&V::Walpaper>(0x87F0),
    field<&V::Teams>(0x87F4),
    field<&V::Player>(0x87F8, Copy::WriteOnly),
    field<&V::Player>(0x87FC, Copy::WriteOnly),
    field<&V::Player>(0x8800, Copy::WriteOnly),
    field<&V::Player>(0x8804, Copy::WriteOnly),
    field<&V::Player>(0x8808, Copy::WriteOnly),
    field<&V::Player2>(0x8813),
    field<&V::Player>(0x8814, Copy::WriteOnly),
    field<&V::Sound>(0x8818),
}};

// The last row, Sound's 2 bytes at 0x8818 (34840), ends at 34842; the 1-byte Player2 at 0x8813 and
// the Player copy at 0x8814 fill the bytes just before it.
static_assert(layoutEnd<V>(optionLayout) == 34842);
static_assert(rowsAreDisjoint<V>(optionLayout));

} // namespace

Baza_Option::Baza_Option()
    : SaveRecord(optionLayout) {}

} // namespace velmora
