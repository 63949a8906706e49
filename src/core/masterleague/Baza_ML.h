/*
 * Holds a Master League save's values as one plain struct and exposes each through a getter and
 * setter pair on a SaveRecord subclass, whose constructor supplies the byte placement.
 */
#pragma once

#include "core/record/SaveRecord.h"

#include <cstdint>

namespace velmora {

struct MLValues {
    std::int64_t Money = 0; // ten-thousandths
    std::uint8_t Level = 0;
    std::uint8_t Time = 0;
    std::uint8_t Nego = 0;
    std::uint8_t CPlayer = 0;
    std::uint8_t PlayerD = 0;
    std::uint8_t Unit = 0;
    std::uint8_t Preve = 0;
    std::uint8_t Tran = 0;

    // Compares all nine members, so two records match only when money and every setting agree.
    bool operator==(const MLValues&) const = default;
};

// A Master League save: the club's money and eight league settings.
class Baza_ML : public SaveRecord<MLValues> {
public:
    Baza_ML();

    // Money is a count of ten-thousandths: 12345678 is 1234.5678.
    [[nodiscard]] std::int64_t Money() const { return m_values.Money; }
    // Takes any 64-bit count, negative included; nothing here bounds it.
    void setMoney(std::int64_t value) { m_values.Money = value; }
    [[nodiscard]] std::uint8_t Level() const { return m_values.Level; }
    // Each setting is a one-byte code that ML::settings names; the setter stores any byte,
    // including codes past the end of its list.
    void setLevel(std::uint8_t value) { m_values.Level = value; }
    [[nodiscard]] std::uint8_t Time() const { return m_values.Time; }
    void setTime(std::uint8_t value) { m_values.Time = value; }
    [[nodiscard]] std::uint8_t Nego() const { return m_values.Nego; }
    void setNego(std::uint8_t value) { m_values.Nego = value; }
    [[nodiscard]] std::uint8_t CPlayer() const { return m_values.CPlayer; }
    void setCPlayer(std::uint8_t value) { m_values.CPlayer = value; }
    [[nodiscard]] std::uint8_t PlayerD() const { return m_values.PlayerD; }
    void setPlayerD(std::uint8_t value) { m_values.PlayerD = value; }
    [[nodiscard]] std::uint8_t Unit() const { return m_values.Unit; }
    void setUnit(std::uint8_t value) { m_values.Unit = value; }
    [[nodiscard]] std::uint8_t Preve() const { return m_values.Preve; }
    void setPreve(std::uint8_t value) { m_values.Preve = value; }
    [[nodiscard]] std::uint8_t Tran() const { return m_values.Tran; }
    void setTran(std::uint8_t value) { m_values.Tran = value; }
};

} // namespace velmora
