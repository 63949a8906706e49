#pragma once

#include <span>
#include <string_view>

namespace velmora {

// A list of display texts whose position from 0 is the stored code. The texts are English; the window shows
// them translated and maps an entry to its code by position, never by its text.
using CodeTable = std::span<const std::string_view>;

} // namespace velmora
