#pragma once

#include <QString>

namespace velmora {

// The help text of the instructions window, lines separated by CR LF; a line ending in a blank keeps it.
QString instructionText();

// The author credit that ends the main window's title and the help text.
inline constexpr const char* authorCredit = "by Kordavin Tools";

} // namespace velmora
