/*
 * Gives the Master League record its layout: nine rows placing money and eight settings, checked
 * at compile time.
 */
#include "core/masterleague/Baza_ML.h"

#include <array>

namespace velmora {

namespace {

using V = MLValues;

constexpr std::array<FieldRow<V>, 9> mlLayout{{
    field<&V::Money>(0x1E5794),
    field<&V::Level>(0x1844),
    field<&V::Time>(0x1840),
    field<&V::Nego>(0x18A5),
    field<&V::CPlayer>(0x18A4),
    field<&V::PlayerD>(0x189C),
    field<&V::Unit>(0x1898),
    field<&V::Preve>(0x1858),
    field<&V::Tran>(0x18A0),
}};

// Money's 8 bytes at 0x1E5794, byte 1988500, end at 1988508.
static_assert(layoutEnd<V>(mlLayout) == 1988508);
static_assert(rowsAreDisjoint<V>(mlLayout));

} // namespace

Baza_ML::Baza_ML()
    : SaveRecord(mlLayout) {}

} // namespace velmora
