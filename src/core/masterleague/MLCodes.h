/*
 * Supplies, for each Master League setting, the names its codes are shown as, and the box and
 * label each list belongs to. The name arrays keep the English text; QT_TRANSLATE_NOOP only marks
 * it for extraction under the velmora::CodeList context, so the text stays English here.
 */
#pragma once

#include "core/fields/CodeTable.h"
#include "core/option/OptionCodes.h"
#include "core/record/Translatable.h"

#include <array>
#include <string_view>

// The Master League settings: each is a code box behind a list that shows the code as a name.
namespace velmora::ML {

// Eight settings use six lists: Level and Time take Extra's lists, CPlayer and Preve share
// noYesTexts, and the others have one each.
inline constexpr std::array<std::string_view, 2> negoTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "Direct Negotiating"),
                                                           QT_TRANSLATE_NOOP("velmora::CodeList", "Instruct Scout")};
// "No" also opens developmentTexts under the same context, so both lists share one translation of
// it.
inline constexpr std::array<std::string_view, 2> noYesTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "No"),
                                                            QT_TRANSLATE_NOOP("velmora::CodeList", "Yes")};
inline constexpr std::array<std::string_view, 3> developmentTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "No"),
                                                                  QT_TRANSLATE_NOOP("velmora::CodeList", "Normal"),
                                                                  QT_TRANSLATE_NOOP("velmora::CodeList", "Dynamic")};
inline constexpr std::array<std::string_view, 4> unitTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "Yen"), QT_TRANSLATE_NOOP("velmora::CodeList", "Euro"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Dollar"), QT_TRANSLATE_NOOP("velmora::CodeList", "Pounds")};
// "Normal" here and in developmentTexts is one source text in one context, so it is translated
// once for both.
inline constexpr std::array<std::string_view, 3> frequencyTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "Low"),
                                                                QT_TRANSLATE_NOOP("velmora::CodeList", "Normal"),
                                                                QT_TRANSLATE_NOOP("velmora::CodeList", "High")};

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
