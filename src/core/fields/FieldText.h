#pragma once

#include "core/fields/Field.h"
#include "core/fields/NumberText.h"

#include <optional>
#include <string>

namespace velmora {

// The value a box's text stores into its field under the field's rule, or nothing when the text holds no
// acceptable number.
std::optional<std::int64_t> storedValue(const Field& field, std::string_view text, const NumberFormat& format);

// How a field's value is shown in its box.
std::string displayText(const Field& field, std::int64_t value, const NumberFormat& format);

} // namespace velmora
