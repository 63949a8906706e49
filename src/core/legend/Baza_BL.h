#pragma once

#include "core/record/SaveRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The 26 ability bytes in the order they are stored.
enum class Ability : std::uint8_t {
    Atack,
    Defence,
    Balance,
    Stamina,
    Speed,
    Acceleration,
    Response,
    Agility,
    DrbAcc,
    DrbSpeed,
    ShoPA,
    ShoPSpeed,
    LonPA,
    LonPSpeed,
    ShotA,
    Power,
    ShotTech,
    FCA,
    Swerve,
    Header,
    Jump,
    Tech,
    TW,
    Agr,
    Tena,
    Keeper,
};
inline constexpr std::size_t abilityCount = 26;
inline constexpr std::size_t nameLength = 46;

struct BLValues {
    std::uint8_t ID = 0;
    std::int16_t Face = 0;
    std::int16_t Hair = 0;
    std::array<char, nameLength> Name{};
    std::array<std::uint8_t, abilityCount> Abilities{};

    bool operator==(const BLValues&) const = default;
};

// A Become a Legend save: the legend's identity, name and abilities.
class Baza_BL : public SaveRecord<BLValues> {
public:
    Baza_BL();

    [[nodiscard]] std::uint8_t ID() const { return m_values.ID; }
    void setID(std::uint8_t value) { m_values.ID = value; }
    [[nodiscard]] std::int16_t Face() const { return m_values.Face; }
    void setFace(std::int16_t value) { m_values.Face = value; }
    [[nodiscard]] std::int16_t Hair() const { return m_values.Hair; }
    void setHair(std::int16_t value) { m_values.Hair = value; }

    // Always 46 bytes of 8-bit text, zero bytes and padding included.
    [[nodiscard]] std::string Name() const { return {m_values.Name.begin(), m_values.Name.end()}; }
    // Cut to 46 bytes, or padded with blanks up to 46.
    void setName(std::string_view value);
    // The name without the padding after it: up to its first zero byte, blanks at its end dropped.
    [[nodiscard]] std::string nameWithoutPadding() const;
    // Whether `bytes` is the name already, so that taking it over would change only its padding.
    [[nodiscard]] bool hasName(std::string_view bytes) const { return bytes == nameWithoutPadding(); }

    [[nodiscard]] std::uint8_t ability(Ability which) const { return m_values.Abilities[index(which)]; }
    void setAbility(Ability which, std::uint8_t value) { m_values.Abilities[index(which)] = value; }

#define VELMORA_ABILITY(Name)                                                                                          \
    [[nodiscard]] std::uint8_t Name() const {                                                                          \
        return ability(Ability::Name);                                                                                 \
    }                                                                                                                  \
    void set##Name(std::uint8_t value) {                                                                               \
        setAbility(Ability::Name, value);                                                                              \
    }
    VELMORA_ABILITY(Atack)
    VELMORA_ABILITY(Defence)
    VELMORA_ABILITY(Balance)
    VELMORA_ABILITY(Stamina)
    VELMORA_ABILITY(Speed)
    VELMORA_ABILITY(Acceleration)
    VELMORA_ABILITY(Response)
    VELMORA_ABILITY(Agility)
    VELMORA_ABILITY(DrbAcc)
    VELMORA_ABILITY(DrbSpeed)
    VELMORA_ABILITY(ShoPA)
    VELMORA_ABILITY(ShoPSpeed)
    VELMORA_ABILITY(LonPA)
    VELMORA_ABILITY(LonPSpeed)
    VELMORA_ABILITY(ShotA)
    VELMORA_ABILITY(Power)
    VELMORA_ABILITY(ShotTech)
    VELMORA_ABILITY(FCA)
    VELMORA_ABILITY(Swerve)
    VELMORA_ABILITY(Header)
    VELMORA_ABILITY(Jump)
    VELMORA_ABILITY(Tech)
    VELMORA_ABILITY(Tena)
    VELMORA_ABILITY(Keeper)
    VELMORA_ABILITY(TW)
    VELMORA_ABILITY(Agr)
#undef VELMORA_ABILITY

private:
    static constexpr std::size_t index(Ability which) {
        return static_cast<std::size_t>(which);
    }
};

} // namespace velmora
