/*
 * Holds the values of the option file as one struct and gives each a getter and setter on a
 * SaveRecord subclass. The members are in no file order; their widths of one, two or four bytes
 * decide how many bytes each layout row covers. The setters assign without checks.
 */
#pragma once

#include "core/record/SaveRecord.h"

#include <cstdint>

namespace velmora {

struct OptionValues {
    // Level and Time sit near the file's start, far from the other settings at 0x87C7 onward.
    std::uint8_t Level = 0;
    std::uint8_t Speed = 0;
    std::int32_t Hair = 0;
    std::uint8_t Ball = 0;
    std::int32_t Stadium1 = 0;
    // Two bytes only: Stadium2 sits at 0x87E8 with Kits four bytes on, so the two bytes between
    // are placed by no row.
    std::int16_t Stadium2 = 0;
    std::uint8_t Kits = 0;
    std::uint8_t Walpaper = 0;
    std::uint8_t Teams = 0;
    // The unlock mask placed in eleven rows; Player2 is a separate single byte just before its
    // last copy.
    std::int32_t Player = 0;
    std::uint8_t Player2 = 0;
    std::int16_t Sound = 0;
    std::int32_t GP = 0;
    std::uint8_t Time = 0;

    // Compares all fourteen members, Player once, however many places it occupies.
    bool operator==(const OptionValues&) const = default;
};

// The option file OPTION.bin: match settings, game speed, GP points and the unlock masks.
class Baza_Option : public SaveRecord<OptionValues> {
public:
    Baza_Option();

    [[nodiscard]] std::uint8_t Level() const { return m_values.Level; }
    void setLevel(std::uint8_t value) { m_values.Level = value; }
    [[nodiscard]] std::uint8_t Speed() const { return m_values.Speed; }
    void setSpeed(std::uint8_t value) { m_values.Speed = value; }
    [[nodiscard]] std::int32_t Hair() const { return m_values.Hair; }
    void setHair(std::int32_t value) { m_values.Hair = value; }
    [[nodiscard]] std::uint8_t Ball() const { return m_values.Ball; }
    void setBall(std::uint8_t value) { m_values.Ball = value; }
    [[nodiscard]] std::int32_t Stadium1() const { return m_values.Stadium1; }
    void setStadium1(std::int32_t value) { m_values.Stadium1 = value; }
    [[nodiscard]] std::int16_t Stadium2() const { return m_values.Stadium2; }
    void setStadium2(std::int16_t value) { m_values.Stadium2 = value; }
    [[nodiscard]] std::uint8_t Kits() const { return m_values.Kits; }
    void setKits(std::uint8_t value) { m_values.Kits = value; }
    [[nodiscard]] std::uint8_t Walpaper() const { return m_values.Walpaper; }
    void setWalpaper(std::uint8_t value) { m_values.Walpaper = value; }
    [[nodiscard]] std::uint8_t Teams() const { return m_values.Teams; }
    void setTeams(std::uint8_t value) { m_values.Teams = value; }
    [[nodiscard]] std::int32_t Player() const { return m_values.Player; }
    // One value for all eleven rows, so the copies cannot be given differing masks through this
    // class.
    void setPlayer(std::int32_t value) { m_values.Player = value; }
    [[nodiscard]] std::uint8_t Player2() const { return m_values.Player2; }
    void setPlayer2(std::uint8_t value) { m_values.Player2 = value; }
    [[nodiscard]] std::int16_t Sound() const { return m_values.Sound; }
    void setSound(std::int16_t value) { m_values.Sound = value; }
    [[nodiscard]] std::int32_t GP() const { return m_values.GP; }
    void setGP(std::int32_t value) { m_values.GP = value; }
    [[nodiscard]] std::uint8_t Time() const { return m_values.Time; }
    void setTime(std::uint8_t value) { m_values.Time = value; }
};

} // namespace velmora
