#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The separators of the user's locale, as UTF-8 text.
struct NumberFormat {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";
};

// The format of cards and the command line, whatever the locale: "-" and ".", no grouping.
inline const NumberFormat plainNumbers{".", "", "-"};

enum class Rounding {
    HalfEven, // 12.5 -> 12, 13.5 -> 14
    Floor,    // -3.5 -> -4, 7.9 -> 7
};

// A number typed by the user, held exactly as decimal digits so that rounding never passes through binary
// floating point: value = (negative ? -1 : 1) * digits * 10^exponent.
class DecimalNumber {
public:
    // Optional blanks around, an optional sign, digits with group separators, an optional fraction and an
    // optional exponent. Anything else holds no number.
    static std::optional<DecimalNumber> parse(std::string_view text, const NumberFormat& format);

    // The value times 10^scale, made whole with `rounding`; empty when it does not fit 64 bits.
    [[nodiscard]] std::optional<std::int64_t> scaled(int scale, Rounding rounding) const;
    // True for a number below zero ("-0" is not).
    [[nodiscard]] bool negative() const { return m_negative && !m_digits.empty(); }

private:
    bool m_negative = false;
    std::string m_digits; // no leading zeros; empty for zero
    std::int64_t m_exponent = 0;
};

// Ten-thousandths as text: no grouping, at most four decimals, no trailing zeros (1000, 12.5, -0.0001).
std::string formatMoney(std::int64_t tenThousandths, const NumberFormat& format);

} // namespace velmora
