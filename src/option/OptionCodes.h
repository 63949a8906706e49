#pragma once

#include "shell/CodeTable.h"

#include <array>
#include <string_view>

// Codes of the option file and what the OPTION tab shows for them.
namespace velmora::Extra {

inline constexpr std::array<std::string_view, 5> levelTexts{"Beginner", "Amateur", "Regular", "Professional",
                                                            "Top Player"};
inline constexpr std::array<std::string_view, 6> timeTexts{"5 min", "10 min", "15 min", "20 min", "25 min", "30 min"};
inline constexpr int speedEntries = 101; // "0" to "100"

inline constexpr CodeList levelList{"Combo2", 12, levelTexts};
inline constexpr CodeList timeList{"Combo3", 13, timeTexts};

// An unlock check box stands for one or two code boxes: checked sets every flag of its content.
struct UnlockCheck {
    std::string_view checkBox;
    int firstTxt;
    std::string_view firstCode;
    int secondTxt; // -1 when the content has one box
    std::string_view secondCode;
};

inline constexpr std::array<UnlockCheck, 8> unlockChecks{{
    {"Check1", 1, "2097150", -1, {}}, // hairstyles: bits 1 to 20, bit 0 stays clear
    {"Check2", 2, "31", -1, {}},
    {"Check3", 3, "-1", 4, "1023"},
    {"Check4", 5, "63", -1, {}},
    {"Check5", 6, "63", -1, {}},
    {"Check6", 7, "127", -1, {}},
    {"Check7", 8, "-1", 9, "255"},
    {"Check8", 10, "511", -1, {}},
}};

} // namespace velmora::Extra
