/*
 * Converts between a field's stored value and the text of its box, with the field table's Field as
 * the only description of the field. storedValue parses with DecimalNumber, then applies the
 * field's EditRule and the range of its type. displayText is given the value by the caller instead
 * of reading a record, so it never touches Records.
 */
#include "core/fields/FieldText.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int abilityMax = 99;
constexpr int abilityOffset = 128;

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

// An empty result means the caller keeps the old value; nothing here writes to a record.
std::optional<std::int64_t> storedValue(const Field& field, std::string_view text, const NumberFormat& format) {
    const auto number = DecimalNumber::parse(text, format);
    if (!number)
        return std::nullopt;
    const auto whole = number->scaled(0, Rounding::HalfEven);
    switch (field.rule) {
    case EditRule::Plain:
        if (field.type == FieldType::Currency)
            return number->scaled(4, Rounding::HalfEven);
        return checked(field.type, whole);
    case EditRule::Face:
        if (!whole)
            return std::nullopt;
        if (*whole > 255)
            return checked(field.type, whole);
        // Flooring keeps 255.9 at 255, which stays within U8, while 256 and above go through the
        // rounded value.
        return checked(field.type, number->scaled(0, Rounding::Floor));
    case EditRule::Ability:
    case EditRule::OffsetAbility: {
        // A "whole" too large for 64 bits still stores the cap, 99 or 227, when it is positive.
        if (whole ? *whole < 0 : number->negative())
            return std::nullopt;
        const auto offset = field.rule == EditRule::OffsetAbility ? abilityOffset : 0;
        // A number too large for 64 bits is still above the cap.
        return std::min<std::int64_t>(whole.value_or(abilityMax), abilityMax) + offset;
    }
    case EditRule::NotSwept:
        break;
    }
    return std::nullopt;
}

// Text fields are not shown through this; isNameField picks them out.
std::string displayText(const Field& field, std::int64_t value, const NumberFormat& format) {
    if (field.type == FieldType::Currency)
        return formatMoney(value, format);
    // Subtracts the same abilityOffset that storedValue adds, so the two round-trip: 128 is shown
    // as "0".
    if (field.rule == EditRule::OffsetAbility)
        return std::to_string(value - abilityOffset);
    return std::to_string(value);
}

} // namespace velmora
