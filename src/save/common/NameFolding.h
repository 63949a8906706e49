#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// Lower case without accents, for matching names ("José" -> "jose"): the relink window's filter and
// velmora-cli's --find match on these.
std::string foldedText(const QString& text);
// The same for an 8-bit name as the catalogue holds it: one table lookup per byte.
std::string foldedName(std::string_view codePageBytes);

} // namespace velmora
