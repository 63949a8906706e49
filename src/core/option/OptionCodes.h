#pragma once

#include "core/fields/CodeTable.h"
#include "core/fields/TxtBindings.h"
#include "core/record/Translatable.h"

#include <array>
#include <string_view>

// Codes of the option file and what the OPTION tab shows for them.
namespace velmora::Extra {

inline constexpr std::array<std::string_view, 5> levelTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "Beginner"), QT_TRANSLATE_NOOP("velmora::CodeList", "Amateur"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Regular"), QT_TRANSLATE_NOOP("velmora::CodeList", "Professional"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Top Player")};
inline constexpr std::array<std::string_view, 6> timeTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "5 min"),  QT_TRANSLATE_NOOP("velmora::CodeList", "10 min"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "15 min"), QT_TRANSLATE_NOOP("velmora::CodeList", "20 min"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "25 min"), QT_TRANSLATE_NOOP("velmora::CodeList", "30 min")};
inline constexpr int speedEntries = 101; // "0" to "100"

inline constexpr CodeList levelList{"Combo2", txtOf(RecordKind::Option, "Level"), levelTexts};
inline constexpr CodeList timeList{"Combo3", txtOf(RecordKind::Option, "Time"), timeTexts};

// An unlock check box stands for one or two code boxes: checked sets every flag of its content.
inline constexpr int noSecondBox = -1;

struct UnlockCheck {
    std::string_view checkBox;
    int firstTxt;
    std::string_view firstCode;
    int secondTxt; // noSecondBox when the content has one box
    std::string_view secondCode;
};

inline constexpr std::array<UnlockCheck, 8> unlockChecks{{
    // Hairstyles: bits 1 to 20, bit 0 stays clear.
    {"Check1", txtOf(RecordKind::Option, "Hair"), "2097150", noSecondBox, {}},
    {"Check2", txtOf(RecordKind::Option, "Ball"), "31", noSecondBox, {}},
    {"Check3", txtOf(RecordKind::Option, "Stadium1"), "-1", txtOf(RecordKind::Option, "Stadium2"), "1023"},
    {"Check4", txtOf(RecordKind::Option, "Kits"), "63", noSecondBox, {}},
    {"Check5", txtOf(RecordKind::Option, "Walpaper"), "63", noSecondBox, {}},
    {"Check6", txtOf(RecordKind::Option, "Teams"), "127", noSecondBox, {}},
    {"Check7", txtOf(RecordKind::Option, "Player"), "-1", txtOf(RecordKind::Option, "Player2"), "255"},
    {"Check8", txtOf(RecordKind::Option, "Sound"), "511", noSecondBox, {}},
}};

} // namespace velmora::Extra
