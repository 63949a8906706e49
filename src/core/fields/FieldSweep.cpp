/*
 * Turns the text of each txt box into the number its field stores, and a field back into the text
 * its box shows. storedValue parses the text under the user's number format with DecimalNumber,
 * then applies the binding's EditRule and the range of the field's type. sweepFields runs
 * storedValue over every binding and writes each value it returns. displayText takes the offset
 * back off, so a box shows the number the user typed.
 */
#include "core/fields/FieldSweep.h"

namespace velmora {

namespace {

constexpr int abilityMax = 99;
constexpr int abilityOffset = 128;

// Whether a value lies in the range of the field's type; currency is already 64 bits, and text
// never holds a number.
bool fits(FieldType type, std::int64_t value) {
    switch (type) {
    case FieldType::U8:
        return value >= 0 && value <= 255;
    case FieldType::I16:
        return value >= -32768 && value <= 32767;
    case FieldType::I32:
        return value >= -2147483648LL && value <= 2147483647LL;
    case FieldType::Currency:
        return true;
    case FieldType::Text:
        return false;
    }
    return false;
}

std::optional<std::int64_t> checked(FieldType type, std::optional<std::int64_t> value) {
    return value && fits(type, *value) ? value : std::nullopt;
}

} // namespace

std::optional<std::int64_t> storedValue(const TxtBinding& binding, std::string_view text, const NumberFormat& format) {
    const auto number = DecimalNumber::parse(text, format);
    if (!number)
        return std::nullopt;
    // Half-even rounding to a whole number: 2.5 gives 2 and 3.5 gives 4. It is empty when the
    // number is too large for 64 bits.
    const auto whole = number->scaled(0, Rounding::HalfEven);
    switch (binding.rule) {
    case EditRule::Plain:
        if (binding.type == FieldType::Currency)
            return number->scaled(4, Rounding::HalfEven);
        return checked(binding.type, whole);
    case EditRule::Face:
        if (!whole)
            return std::nullopt;
        // At 256 and above the half-even value is kept (300.5 gives 300); below that the number is
        // floored (12.7 gives 12).
        if (*whole > 255)
            return checked(binding.type, whole);
        return checked(binding.type, number->scaled(0, Rounding::Floor));
    case EditRule::Ability:
    case EditRule::OffsetAbility: {
        // Refuses a number that rounds below zero; "-0.4" rounds to 0 and is accepted. When the
        // number is too large to round, its sign decides.
        if (whole ? *whole < 0 : number->negative())
            return std::nullopt;
        // 150 is capped to 99, and OffsetAbility then adds 128 to store 227.
        const auto offset = binding.rule == EditRule::OffsetAbility ? abilityOffset : 0;
        // A number too large for 64 bits is still above the cap.
        return std::min<std::int64_t>(whole.value_or(abilityMax), abilityMax) + offset;
    }
    case EditRule::NotSwept:
        break;
    }
    return std::nullopt;
}

void sweepFields(const TxtTexts& texts, Records& records, const NumberFormat& format) {
    for (const auto& binding : txtBindings) {
        if (binding.rule == EditRule::NotSwept)
            continue;
        // A box whose text is refused leaves its field as it was.
        if (const auto value = storedValue(binding, texts[static_cast<std::size_t>(binding.index)], format))
            binding.write(records, *value);
    }
}

std::string displayText(const TxtBinding& binding, const Records& records, const NumberFormat& format) {
    const auto value = binding.read(records);
    if (binding.type == FieldType::Currency)
        return formatMoney(value, format);
    // A stored 227 is shown as "99".
    if (binding.rule == EditRule::OffsetAbility)
        return std::to_string(value - abilityOffset);
    return std::to_string(value);
}

} // namespace velmora
