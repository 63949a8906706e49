#include "core/legend/Baza_BL.h"

#include <algorithm>

namespace velmora {

namespace {

using V = BLValues;

// The identity run (ID, Face, Hair) is stored twice, 0xA854 bytes apart; the game reads the first.
// The name is written back where it was read.
constexpr std::array<FieldRow<V>, 8> legendLayout{{
    field<&V::Name>(0x1B870E),
    field<&V::ID>(0x1B8757),
    field<&V::Face>(0x1B8758),
    field<&V::Hair>(0x1B875A),
    field<&V::Abilities>(0x3082),
    field<&V::ID>(0x1C2FAB, Copy::WriteOnly),
    field<&V::Face>(0x1C2FAC, Copy::WriteOnly),
    field<&V::Hair>(0x1C2FAE, Copy::WriteOnly),
}};

static_assert(layoutEnd<V>(legendLayout) == 1847216);
static_assert(rowsAreDisjoint<V>(legendLayout));

} // namespace

Baza_BL::Baza_BL()
    : SaveRecord(legendLayout) {}

void Baza_BL::setName(std::string_view value) {
    const auto kept = std::min(value.size(), nameLength);
    std::fill(std::copy_n(value.begin(), kept, m_values.Name.begin()), m_values.Name.end(), ' ');
}

std::string Baza_BL::nameWithoutPadding() const {
    std::string name = Name();
    name.resize(std::min(name.size(), name.find('\0')));
    name.resize(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace velmora
