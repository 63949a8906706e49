/*
 * Parses a number typed in a box, under the user's NumberFormat, into a sign, its significant
 * digits and a power-of-ten exponent. It then scales and rounds that number into a 64-bit integer,
 * and prints ten-thousandths as money. parse accepts the ASCII sign or the format's own sign,
 * group separators only between digits, a decimal point and an exponent. scaled works digit by
 * digit with no floating-point value, and returns nothing when the result does not fit.
 */
#include "core/fields/NumberText.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Clamping the written exponent keeps written * 10 from overflowing, yet any exponent that large
// still fails or gives zero when scaled.
constexpr std::int64_t exponentLimit = 1'000'000; // far beyond any value that fits 64 bits

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty token never matches, so a format with no group separator or minus sign accepts none.
bool consume(std::string_view& text, std::string_view token) {
    if (token.empty() || !text.starts_with(token))
        return false;
    text.remove_prefix(token.size());
    return true;
}

} // namespace

std::optional<DecimalNumber> DecimalNumber::parse(std::string_view text, const NumberFormat& format) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    DecimalNumber number;
    if (consume(text, "-") || consume(text, format.minusSign))
        number.m_negative = true;
    else
        consume(text, "+");

    std::string digits;
    std::int64_t exponent = 0;
    bool sawDigit = false;
    // Whole part: group separators may stand between digits.
    while (!text.empty()) {
        if (isDigit(text.front())) {
            digits += text.front();
            text.remove_prefix(1);
            sawDigit = true;
        } else if (sawDigit && consume(text, format.groupSeparator)) {
            if (text.empty() || !isDigit(text.front()))
                return std::nullopt;
        } else {
            break;
        }
    }
    // Fraction digits join the digit string and lower the exponent: "12.5" gives digits "125" and
    // exponent -1.
    if (consume(text, format.decimalPoint)) {
        while (!text.empty() && isDigit(text.front())) {
            digits += text.front();
            --exponent;
            text.remove_prefix(1);
            sawDigit = true;
        }
    }
    // Refuses text with no digit, such as "", "-" or ".".
    if (!sawDigit)
        return std::nullopt;

    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (consume(text, "-") || consume(text, format.minusSign))
            negativeExponent = true;
        else
            consume(text, "+");
        if (text.empty() || !isDigit(text.front()))
            return std::nullopt;
        std::int64_t written = 0;
        while (!text.empty() && isDigit(text.front())) {
            written = std::min(written * 10 + (text.front() - '0'), exponentLimit);
            text.remove_prefix(1);
        }
        exponent += negativeExponent ? -written : written;
    }
    // Anything left over, such as "12abc", refuses the whole text.
    if (!text.empty())
        return std::nullopt;

    // Leading zeros are dropped. An all-zero number keeps no digits, so scaled returns 0 for it
    // and its sign is lost.
    const auto firstSignificant = digits.find_first_not_of('0');
    number.m_digits = firstSignificant == std::string::npos ? std::string() : digits.substr(firstSignificant);
    number.m_exponent = exponent;
    return number;
}

std::optional<std::int64_t> DecimalNumber::scaled(int scale, Rounding rounding) const {
    if (m_digits.empty())
        return 0;
    const auto digitCount = static_cast<std::int64_t>(m_digits.size());
    // Number of digits left of the decimal point once scaled.
    const std::int64_t wholeCount = digitCount + m_exponent + scale;
    // Twenty or more whole digits cannot fit in 64 bits; nineteen may, and the sign check below
    // handles that case.
    if (wholeCount > 19)
        return std::nullopt;

    std::uint64_t magnitude = 0;
    // Pads with zeros past the last digit. A zero or negative count leaves the magnitude at 0, as
    // for 0.004 at scale 0.
    for (std::int64_t i = 0; i < wholeCount; ++i)
        magnitude = magnitude * 10 +
                    static_cast<std::uint64_t>(i < digitCount ? m_digits[static_cast<std::size_t>(i)] - '0' : 0);

    // The dropped fraction: its first digit and whether anything non-zero lies in it.
    const auto nonZeroFrom = [&](std::int64_t position) {
        position = std::max<std::int64_t>(position, 0);
        return position < digitCount &&
               m_digits.find_first_not_of('0', static_cast<std::size_t>(position)) != std::string::npos;
    };
    const bool fractionNonZero = nonZeroFrom(wholeCount);
    // For 12.5 at scale 0, wholeCount is 2, so the dropped digit is 5 with nothing after it: this
    // is a tie.
    const int firstDropped =
        wholeCount >= 0 && wholeCount < digitCount ? m_digits[static_cast<std::size_t>(wholeCount)] - '0' : 0;
    const bool restNonZero = nonZeroFrom(wholeCount + 1);

    bool roundUp = false;
    if (rounding == Rounding::HalfEven) {
        // A tie goes to the even neighbour: 12.5 stays 12, while 13.5 becomes 14.
        if (firstDropped > 5 || (firstDropped == 5 && restNonZero))
            roundUp = true;
        else if (firstDropped == 5)
            roundUp = (magnitude % 2) == 1;
    } else {
        // Floor rounds towards minus infinity, so only a negative number with a non-zero fraction
        // grows: -12.3 becomes -13, while 12.7 becomes 12.
        roundUp = m_negative && fractionNonZero;
    }
    if (roundUp) {
        if (magnitude == std::numeric_limits<std::uint64_t>::max())
            return std::nullopt;
        ++magnitude;
    }

    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!m_negative)
        return magnitude <= maxPositive ? std::optional<std::int64_t>(static_cast<std::int64_t>(magnitude))
                                        : std::nullopt;
    // A negative value may reach one more than the positive limit, which is the lowest int64.
    if (magnitude > maxPositive + 1)
        return std::nullopt;
    return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
}

std::string formatMoney(std::int64_t tenThousandths, const NumberFormat& format) {
    const bool negative = tenThousandths < 0;
    // Work on the magnitude without overflowing at the lowest value.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(tenThousandths + 1)) + 1 : static_cast<std::uint64_t>(tenThousandths);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
    std::string fraction = std::to_string(magnitude % 10000);
    // For 123400, the whole part is "12" and the fraction is "3400", trimmed to "34", giving
    // "12.34". For 50000 the fraction trims away and the text is just "5".
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += format.decimalPoint + fraction;
    return text;
}

} // namespace velmora
