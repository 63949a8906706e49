#pragma once

#include "core/fields/CodeTable.h"
#include "core/option/OptionCodes.h"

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
    {"Combo4", txtOf(RecordKind::ML, "Level"), Extra::levelTexts},
    {"Combo5", txtOf(RecordKind::ML, "Time"), Extra::timeTexts},
    {"Combo6", txtOf(RecordKind::ML, "Nego"), negoTexts},
    {"Combo7", txtOf(RecordKind::ML, "CPlayer"), noYesTexts},
    {"Combo8", txtOf(RecordKind::ML, "PlayerD"), developmentTexts},
    {"Combo9", txtOf(RecordKind::ML, "Unit"), unitTexts},
    {"Combo10", txtOf(RecordKind::ML, "Preve"), noYesTexts},
    {"Combo11", txtOf(RecordKind::ML, "Tran"), frequencyTexts},
}};

} // namespace velmora::ML
