#pragma once

#include "core/fields/Fields.h"

#include <array>
#include <string_view>

namespace velmora {

// Which of the main window's controls shows which field. The window's boxes are numbered: box `txt` is the
// control "txt_<txt>". A new field takes the next free number; no row moves.
struct FieldBox {
    int txt;
    RecordKind record;
    std::string_view field;
};

inline constexpr auto fieldBoxes = std::to_array<FieldBox>({
    {0, RecordKind::Option, "Speed"},
    {1, RecordKind::Option, "Hair"},
    {2, RecordKind::Option, "Ball"},
    {3, RecordKind::Option, "Stadium1"},
    {4, RecordKind::Option, "Stadium2"},
    {5, RecordKind::Option, "Kits"},
    {6, RecordKind::Option, "Walpaper"},
    {7, RecordKind::Option, "Teams"},
    {8, RecordKind::Option, "Player"},
    {9, RecordKind::Option, "Player2"},
    {10, RecordKind::Option, "Sound"},
    {11, RecordKind::Option, "GP"},
    {12, RecordKind::Option, "Level"},
    {13, RecordKind::Option, "Time"},
    {14, RecordKind::ML, "Money"},
    {15, RecordKind::ML, "Level"},
    {16, RecordKind::ML, "Time"},
    {17, RecordKind::ML, "Nego"},
    {18, RecordKind::ML, "CPlayer"},
    {19, RecordKind::ML, "PlayerD"},
    {20, RecordKind::ML, "Unit"},
    {21, RecordKind::ML, "Preve"},
    {22, RecordKind::ML, "Tran"},
    {23, RecordKind::Legend, "Face"},
    {24, RecordKind::Legend, "ID"},
    {25, RecordKind::Legend, "Hair"},
    {26, RecordKind::Legend, "Name"},
    {27, RecordKind::Legend, "Atack"},
    {28, RecordKind::Legend, "Defence"},
    {29, RecordKind::Legend, "Balance"},
    {30, RecordKind::Legend, "Stamina"},
    {31, RecordKind::Legend, "Speed"},
    {32, RecordKind::Legend, "Acceleration"},
    {33, RecordKind::Legend, "Response"},
    {34, RecordKind::Legend, "Agility"},
    {35, RecordKind::Legend, "DrbAcc"},
    {36, RecordKind::Legend, "DrbSpeed"},
    {37, RecordKind::Legend, "ShoPA"},
    {38, RecordKind::Legend, "ShoPSpeed"},
    {39, RecordKind::Legend, "LonPA"},
    {40, RecordKind::Legend, "LonPSpeed"},
    {41, RecordKind::Legend, "ShotA"},
    {42, RecordKind::Legend, "Power"},
    {43, RecordKind::Legend, "ShotTech"},
    {44, RecordKind::Legend, "FCA"},
    {45, RecordKind::Legend, "Swerve"},
    {46, RecordKind::Legend, "Header"},
    {47, RecordKind::Legend, "Jump"},
    {48, RecordKind::Legend, "Tech"}, // the hidden box
    {49, RecordKind::Legend, "TW"},   // the box labelled "Technique"
    {50, RecordKind::Legend, "Agr"},
    {51, RecordKind::Legend, "Tena"},
    {52, RecordKind::Legend, "Keeper"},
});

inline constexpr int txtCount = static_cast<int>(fieldBoxes.size());

// The number of the box that shows `field`.
consteval int txtOf(RecordKind record, std::string_view field) {
    for (const auto& box : fieldBoxes)
        if (box.record == record && box.field == field)
            return box.txt;
    throw "no box shows this field";
}

// The field box `txt` shows.
constexpr const Field& fieldOfBox(int txt) {
    const auto& box = fieldBoxes[static_cast<std::size_t>(txt)];
    return *fieldOf(box.record, box.field);
}

// Every field has one box, numbered from 0 without a gap.
static_assert([] {
    for (std::size_t i = 0; i < fieldBoxes.size(); ++i) {
        if (fieldBoxes[i].txt != static_cast<int>(i) || !hasField(fieldBoxes[i].record, fieldBoxes[i].field))
            return false;
    }
    for (const auto kind : {RecordKind::Option, RecordKind::ML, RecordKind::Legend})
        for (const Field& field : fieldsOf(kind)) {
            int boxes = 0;
            for (const auto& box : fieldBoxes)
                boxes += box.record == kind && box.field == field.name;
            if (boxes != 1)
                return false;
        }
    return true;
}());

// A list shown over a field's hidden box: its entries are the field's, an entry's position its code.
struct FieldList {
    std::string_view combo;
    RecordKind record;
    std::string_view field;
};

inline constexpr auto fieldLists = std::to_array<FieldList>({
    {"Combo2", RecordKind::Option, "Level"},
    {"Combo3", RecordKind::Option, "Time"},
    {"Combo4", RecordKind::ML, "Level"},
    {"Combo5", RecordKind::ML, "Time"},
    {"Combo6", RecordKind::ML, "Nego"},
    {"Combo7", RecordKind::ML, "CPlayer"},
    {"Combo8", RecordKind::ML, "PlayerD"},
    {"Combo9", RecordKind::ML, "Unit"},
    {"Combo10", RecordKind::ML, "Preve"},
    {"Combo11", RecordKind::ML, "Tran"},
});

static_assert([] {
    for (const auto& list : fieldLists)
        if (!hasListEntries(list.record, list.field))
            return false;
    return true;
}());

// The unlock check boxes of the OPTION tab, one for each of the option file's unlocks, in their order.
struct UnlockCheck {
    std::string_view checkBox;
    const Unlock& unlock;
};

inline constexpr auto unlockChecks = std::to_array<UnlockCheck>({
    {"Check1", optionUnlocks[0]}, // Hairstyles
    {"Check2", optionUnlocks[1]}, // Balls
    {"Check3", optionUnlocks[2]}, // Stadium Part
    {"Check4", optionUnlocks[3]}, // Mode Expansion Kits
    {"Check5", optionUnlocks[4]}, // Wallpapers
    {"Check6", optionUnlocks[5]}, // Team
    {"Check7", optionUnlocks[6]}, // Player
    {"Check8", optionUnlocks[7]}, // Sounds
});
static_assert(unlockChecks.size() == optionUnlocks.size());

// The game speed list: "0" to "100", each the speed it shows.
inline constexpr std::string_view speedList = "Combo1";
inline constexpr int speedEntries = 101;

} // namespace velmora
