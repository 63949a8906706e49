/*
 * The list entries for each setting of the ML record that is a code, and that record's field
 * table. Each entry's position from 0 is the code stored in the record, so reordering an array
 * changes what saved codes mean. Each VELMORA_FIELD row reads its type from the ML accessor.
 * Captions are marked for translation in the "velmora::MainWindow" context and entries in the
 * "velmora::CodeList" context, so the window translates each where it is shown. The match level
 * and time lists come from Extra, which the option record shares.
 */
#pragma once

#include "core/Translatable.h"
#include "core/fields/Field.h"
#include "core/fields/MatchCodes.h"
#include "core/masterleague/Baza_ML.h"

#include <array>
#include <string_view>

namespace velmora {

// The Master League settings: each is a code the window shows as a list entry.
namespace ML {

// Code 0 is direct negotiating and code 1 is sending a scout.
inline constexpr std::array<std::string_view, 2> negoTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "Direct Negotiating"),
                                                           QT_TRANSLATE_NOOP("velmora::CodeList", "Instruct Scout")};
// Both CPlayer and Preve use this list, so 0 always means No and 1 Yes for them.
inline constexpr std::array<std::string_view, 2> noYesTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "No"),
                                                            QT_TRANSLATE_NOOP("velmora::CodeList", "Yes")};
// "No" here has the same context and text as in noYesTexts, so one translation serves both lists.
inline constexpr std::array<std::string_view, 3> developmentTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "No"),
                                                                  QT_TRANSLATE_NOOP("velmora::CodeList", "Normal"),
                                                                  QT_TRANSLATE_NOOP("velmora::CodeList", "Dynamic")};
// Codes 0 to 3; the field stores only the code, and the list's position gives the currency's name.
inline constexpr std::array<std::string_view, 4> unitTexts{
    QT_TRANSLATE_NOOP("velmora::CodeList", "Yen"), QT_TRANSLATE_NOOP("velmora::CodeList", "Euro"),
    QT_TRANSLATE_NOOP("velmora::CodeList", "Dollar"), QT_TRANSLATE_NOOP("velmora::CodeList", "Pounds")};
// Transfer frequency codes run from 0 for Low to 2 for High.
inline constexpr std::array<std::string_view, 3> frequencyTexts{QT_TRANSLATE_NOOP("velmora::CodeList", "Low"),
                                                                QT_TRANSLATE_NOOP("velmora::CodeList", "Normal"),
                                                                QT_TRANSLATE_NOOP("velmora::CodeList", "High")};

} // namespace ML

// The fields of a Master League save, in the order the window lists them.
inline constexpr auto mlFields = std::to_array<Field>({
    VELMORA_FIELD(ML, ml, Money, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Money"), {}),
    VELMORA_FIELD(ML, ml, Level, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Level"), Extra::levelTexts),
    VELMORA_FIELD(ML, ml, Time, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Time"), Extra::timeTexts),
    VELMORA_FIELD(ML, ml, Nego, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Negotiation"), ML::negoTexts),
    VELMORA_FIELD(ML, ml, CPlayer, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Classic Players"), ML::noYesTexts),
    VELMORA_FIELD(ML, ml, PlayerD, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Player Development"),
                  ML::developmentTexts),
    VELMORA_FIELD(ML, ml, Unit, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Currency Unit"), ML::unitTexts),
    VELMORA_FIELD(ML, ml, Preve, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Reset Prevention"), ML::noYesTexts),
    VELMORA_FIELD(ML, ml, Tran, Plain, QT_TRANSLATE_NOOP("velmora::MainWindow", "Transfer Fraquency"),
                  ML::frequencyTexts),
});

} // namespace velmora
