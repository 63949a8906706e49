#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace velmora {

// A field's value: a number, or the legend's name as its 46 bytes.
using FieldValue = std::variant<std::int64_t, std::string>;

} // namespace velmora
