/*
 * The match level and match time entries, indexed by the code the record stores and shared by both
 * records that hold these settings.
 */
#pragma once

#include "core/Translatable.h"

#include <array>
#include <string_view>

// The match settings the option file and a Master League save share, by code.
namespace velmora::Extra {

// Codes 0 to 4, from Beginner up to Top Player.
inline constexpr std::array<std::string_view, 5> levelTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "Beginner"), QT_TRANSLATE_NOOP("velmora::CodeList", "Amateur"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Regular"), QT_TRANSLATE_NOOP("velmora::CodeList", "Professional"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Top Player")};
// Code n shows (n + 1) × 5 minutes, so code 2 is "15 min".
inline constexpr std::array<std::string_view, 6> timeTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "5 min"),  QT_TRANSLATE_NOOP("velmora::CodeList", "10 min"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "15 min"), QT_TRANSLATE_NOOP("velmora::CodeList", "20 min"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "25 min"), QT_TRANSLATE_NOOP("velmora::CodeList", "30 min")};

} // namespace velmora::Extra
