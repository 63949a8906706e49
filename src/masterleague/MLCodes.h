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

// In the order of their ...ToCode procedures: MLLevelToCode, MLTimeToCode, MLNegoToCode, MLCPlayerToCode,
// MLPlayerDToCode, MLUnitToCode, MLPreveToCode, MLTranToCode.
inline constexpr std::array<CodeList, 8> settings{{
    {"Combo4", 15, Extra::levelTexts},
    {"Combo5", 16, Extra::timeTexts},
    {"Combo6", 17, negoTexts},
    {"Combo7", 18, noYesTexts},
    {"Combo8", 19, developmentTexts},
    {"Combo9", 20, unitTexts},
    {"Combo10", 21, noYesTexts},
    {"Combo11", 22, frequencyTexts},
}};

} // namespace velmora::ML
