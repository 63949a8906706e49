#pragma once

#include "option/OptionCodes.h"
#include "shell/CodeTable.h"

#include <array>
#include <string_view>

// The Master League settings: each is a code box behind a list that shows the code as a name.
namespace velmora::ML {

inline constexpr std::array<std::string_view, 2> negoTexts{"Direct Negotiating", "Instruct Scout"};
inline constexpr std::array<std::string_view, 2> noYesTexts{"No", "Yes"};
inline constexpr std::array<std::string_view, 3> developmentTexts{"No", "Normal", "Dynamic"};
inline constexpr std::array<std::string_view, 4> unitTexts{"Yen", "Euro", "Dollar", "Pounds"};
inline constexpr std::array<std::string_view, 3> frequencyTexts{"Low", "Normal", "High"};

struct Setting {
    std::string_view handler; // the name of its ...ToCode procedure
    std::string_view combo;
    int txt;
    CodeTable texts;
};

inline constexpr std::array<Setting, 8> settings{{
    {"MLLevelToCode", "Combo4", 15, Extra::levelTexts},
    {"MLTimeToCode", "Combo5", 16, Extra::timeTexts},
    {"MLNegoToCode", "Combo6", 17, negoTexts},
    {"MLCPlayerToCode", "Combo7", 18, noYesTexts},
    {"MLPlayerDToCode", "Combo8", 19, developmentTexts},
    {"MLUnitToCode", "Combo9", 20, unitTexts},
    {"MLPreveToCode", "Combo10", 21, noYesTexts},
    {"MLTranToCode", "Combo11", 22, frequencyTexts},
}};

} // namespace velmora::ML
