#pragma once

#include "core/fields/NumberText.h"
#include "core/fields/TxtBindings.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

using TxtTexts = std::array<std::string, txtCount>; // UTF-8 text of every txt box

// The value an edited box stores into its field under the box's rule, or nothing when the text holds no
// acceptable number.
std::optional<std::int64_t> storedValue(const TxtBinding& binding, std::string_view text, const NumberFormat& format);

// Runs on every change of any txt box: writes every box that holds an acceptable number into its field, in
// index order. Boxes are never changed and nothing is reported.
void sweepFields(const TxtTexts& texts, Records& records, const NumberFormat& format);

// How a field is shown in its box when a tab is filled.
std::string displayText(const TxtBinding& binding, const Records& records, const NumberFormat& format);

} // namespace velmora
