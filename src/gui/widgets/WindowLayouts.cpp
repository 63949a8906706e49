/*
 * Holds, as compile-time tables, the layout of each of the program's four windows and the
 * screen-reader names of their focusable controls, and hands every table out through an accessor
 * that returns a span. A layout row names a control, its kind, the name of the row it sits in
 * (empty for the window itself) and its caption, then two numbers the helpers call left and top,
 * two more numbers, and optional flags. In these tables each parent's row comes before the rows of
 * its children. The name tables are keyed by the same control names but list fewer rows: frames,
 * labels, the tab control and most hidden boxes have none.
 */
#include "gui/widgets/WindowLayouts.h"

#include <QtGlobal>
#include <array>

namespace velmora {

namespace {

using K = ControlKind;

// The ability grid: eight rows, three columns of label and box, and a fourth column with the goalkeeper box.
constexpr int abilityRowTop(int row) {
    // Rows are 360 apart from a first top of 360: row 0 sits at 360, row 3 at 360 + 3 × 360 =
    // 1440, and the last row, 7, at 2880. A grid label and its box use the same top, so they line
    // up, and the goalkeeper box below uses row 0's top, 360.
    return 360 + 360 * row;
}
// Indexed by the `column` argument. Because mainControls is constexpr, an index other than 0, 1 or
// 2 fails to compile rather than reading past the array.
constexpr std::array<int, 3> abilityLabelLeft{240, 2040, 4440};
// In each column the box starts to the right of its label's left edge: 1320 − 240 = 1080 in column
// 0, 3720 − 2040 = 1680 in column 1 and 6000 − 4440 = 1560 in column 2.
constexpr std::array<int, 3> abilityBoxLeft{1320, 3720, 6000};

// Puts the caption in Frame16 with 0 as the third number and the FitCaption flag, as the
// goalkeeper and TeamWork labels below also do. For example, column 1, row 2 gives left 2040 and
// top 360 + 2 × 360 = 1080.
constexpr ControlRow abilityLabel(std::string_view name, std::string_view caption, int column, int row) {
    return {name, K::Label, "Frame16", caption, abilityLabelLeft[column], abilityRowTop(row), 0, 210, FitCaption};
}
// Every grid box gets the same last two numbers, 495 and 315, and centred text. For example,
// column 2, row 5 (the Technique box, txt_49) gives left 6000 and top 360 + 5 × 360 = 2160.
constexpr ControlRow abilityBox(std::string_view name, int column, int row) {
    return {name, K::TextBox, "Frame16", "", abilityBoxLeft[column], abilityRowTop(row), 495, 315, Centered};
}

// std::to_array works out the size from the list, so rows can be added without a count. A TabPage
// row's caption is its tab's text, and its four numbers are zero. QT_TRANSLATE_NOOP only marks a
// caption for the translation tools under the context it names; the table keeps the source text.
// Several Hidden txt_ boxes share a frame with a list or check box, such as txt_12 and Combo2 in
// Frame4. Frame14 and the controls inside it start Disabled. The box txt_14 has the unmarked
// starting text "9999999".
constexpr auto mainControls = std::to_array<ControlRow>({
    {"SSTab", K::TabControl, "", "", 120, 120, 9135, 6735},
    {"Lokalizacja_Save", K::TextBox, "", "", 120, 6960, 9015, 315},

    // OPTION tab
    {"tabOption", K::TabPage, "SSTab", QT_TRANSLATE_NOOP("velmora::MainWindow", "OPTION"), 0, 0, 0, 0},
    {"Frame2", K::Frame, "tabOption", QT_TRANSLATE_NOOP("velmora::MainWindow", "Extra-Content"), 240, 600, 2175, 3975,
     BlueCaption},
    {"Check1", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Hairstyles"), 120, 360, 1095, 285},
    {"Check2", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Balls"), 120, 720, 735, 285},
    {"Check3", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Stadium Part"), 120, 1080, 1335, 285},
    {"Check4", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Mode Expansion Kits"), 120, 1440, 1935,
     285},
    {"Check5", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Wallpapers"), 120, 1800, 1335, 285},
    {"Check6", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Team"), 120, 2160, 975, 285},
    {"Check7", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Player"), 120, 2520, 855, 285},
    {"Check8", K::CheckBox, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", " Sounds"), 120, 2880, 975, 285},
    {"txt_1", K::TextBox, "Frame2", "", 2280, 360, 855, 315, Hidden},
    {"txt_2", K::TextBox, "Frame2", "", 2280, 720, 855, 315, Hidden},
    {"txt_3", K::TextBox, "Frame2", "", 2280, 1080, 855, 315, Hidden},
    {"txt_4", K::TextBox, "Frame2", "", 3000, 1080, 855, 315, Hidden},
    {"txt_5", K::TextBox, "Frame2", "", 2280, 1440, 855, 315, Hidden},
    {"txt_6", K::TextBox, "Frame2", "", 2280, 1800, 855, 315, Hidden},
    {"txt_7", K::TextBox, "Frame2", "", 2280, 2160, 855, 315, Hidden},
    {"txt_8", K::TextBox, "Frame2", "", 2280, 2520, 855, 315, Hidden},
    {"txt_9", K::TextBox, "Frame2", "", 3000, 2520, 855, 315, Hidden},
    {"txt_10", K::TextBox, "Frame2", "", 2280, 2880, 735, 315, Hidden},
    {"Frame3", K::Frame, "Frame2", QT_TRANSLATE_NOOP("velmora::MainWindow", "GP Point"), 120, 3240, 1935, 615},
    {"txt_11", K::TextBox, "Frame3", "", 120, 240, 1695, 315, Centered | MaxLength8},
    {"Frame10", K::Frame, "tabOption", QT_TRANSLATE_NOOP("velmora::MainWindow", "General"), 2640, 600, 4575, 1935,
     BlueCaption},
    {"Frame4", K::Frame, "Frame10", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Level"), 120, 240, 2055, 735,
     BlueCaption},
    {"txt_12", K::TextBox, "Frame4", "", 360, 240, 855, 255, Hidden},
    {"Combo2", K::ComboBox, "Frame4", "", 120, 240, 1815, 330},
    {"Frame5", K::Frame, "Frame10", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Time"), 2400, 240, 2055, 735,
     BlueCaption},
    {"txt_13", K::TextBox, "Frame5", "", 120, 240, 735, 315, Hidden},
    {"Combo3", K::ComboBox, "Frame5", "", 120, 240, 1815, 330},
    {"Frame1", K::Frame, "Frame10", QT_TRANSLATE_NOOP("velmora::MainWindow", "SpeedBox"), 120, 1080, 4335, 735,
     BlueCaption},
    {"Label1", K::Label, "Frame1", QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed Game Level"), 120, 240, 1365, 210},
    {"txt_0", K::TextBox, "Frame1", "", 1560, 240, 735, 315, Hidden | Disabled | ReadOnly},
    {"Combo1", K::ComboBox, "Frame1", "", 1560, 240, 2535, 330},
    {"Image1", K::Picture, "tabOption", "", 4440, 2880, 3975, 2760},
    {"Spd_Zapis_txt", K::TextBox, "tabOption", "", 120, 6240, 7095, 315, ReadOnly},
    {"Zapisz_and_CRC", K::Button, "tabOption", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save"), 7320, 6240, 1575, 375},

    // Master League tab
    {"tabML", K::TabPage, "SSTab", QT_TRANSLATE_NOOP("velmora::MainWindow", "Master League"), 0, 0, 0, 0},
    {"Frame9", K::Frame, "tabML", "", 120, 480, 8775, 5655},
    {"Frame7", K::Frame, "Frame9", QT_TRANSLATE_NOOP("velmora::MainWindow", "General Setting"), 120, 240, 4335, 1335,
     BlueCaption},
    {"Label2", K::Label, "Frame7", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Level :"), 120, 360, 960, 210},
    {"txt_15", K::TextBox, "Frame7", "", 1680, 360, 735, 315, Hidden},
    {"Combo4", K::ComboBox, "Frame7", "", 1680, 360, 2535, 330},
    {"Label3", K::Label, "Frame7", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Time :"), 120, 840, 900, 210},
    {"txt_16", K::TextBox, "Frame7", "", 1680, 840, 735, 315, Hidden},
    {"Combo5", K::ComboBox, "Frame7", "", 1680, 840, 2535, 330},
    {"Frame6", K::Frame, "Frame9", QT_TRANSLATE_NOOP("velmora::MainWindow", "Money"), 5400, 240, 3135, 855,
     BlueCaption},
    {"txt_14", K::TextBox, "Frame6", "9999999", 120, 360, 2895, 315, Centered | MaxLength8},
    {"Frame8", K::Frame, "Frame9", QT_TRANSLATE_NOOP("velmora::MainWindow", "Master League Setting"), 120, 1920, 4335,
     3255, BlueCaption},
    {"Label4", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Negotiation :"), 120, 360, 885, 210},
    {"txt_17", K::TextBox, "Frame8", "", 1800, 360, 735, 315, Hidden},
    {"Combo6", K::ComboBox, "Frame8", "", 1800, 360, 2415, 330},
    {"Label5", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Classic Players :"), 120, 840, 1200, 210},
    {"txt_18", K::TextBox, "Frame8", "", 1800, 840, 735, 315, Hidden},
    {"Combo7", K::ComboBox, "Frame8", "", 1800, 840, 2415, 330},
    {"Label6", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Player Development :"), 120, 1320, 1515,
     210},
    {"txt_19", K::TextBox, "Frame8", "", 1800, 1320, 615, 315, Hidden},
    {"Combo8", K::ComboBox, "Frame8", "", 1800, 1320, 2415, 330},
    {"Label7", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Currency Unit :"), 120, 1800, 1080, 210},
    {"txt_20", K::TextBox, "Frame8", "", 1800, 1800, 735, 315, Hidden},
    {"Combo9", K::ComboBox, "Frame8", "", 1800, 1800, 2415, 330},
    {"Label8", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Reset Prevention :"), 120, 2280, 1320,
     210},
    {"txt_21", K::TextBox, "Frame8", "", 1800, 2280, 735, 315, Hidden},
    {"Combo10", K::ComboBox, "Frame8", "", 1800, 2280, 2415, 330},
    {"Label9", K::Label, "Frame8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Transfer Fraquency :"), 120, 2760, 1545,
     210},
    {"txt_22", K::TextBox, "Frame8", "", 1800, 2760, 735, 315, Hidden},
    {"Combo11", K::ComboBox, "Frame8", "", 1800, 2760, 2415, 330},
    {"cmd_SaveML", K::Button, "Frame9", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save"), 7080, 5160, 1575, 375},
    {"Lokalizacja_ML", K::TextBox, "tabML", "", 120, 6240, 7455, 315},
    {"cmd_OpenML", K::Button, "tabML", QT_TRANSLATE_NOOP("velmora::MainWindow", "Open ML"), 7680, 6240, 1215, 375},

    // Become a Legend tab
    {"tabBL", K::TabPage, "SSTab", QT_TRANSLATE_NOOP("velmora::MainWindow", "Become a Legend"), 0, 0, 0, 0},
    {"Frame12", K::Frame, "tabBL", "", 120, 360, 8895, 5775},
    {"Frame13", K::Frame, "Frame12", QT_TRANSLATE_NOOP("velmora::MainWindow", "Face & Hair Relink"), 120, 240, 1575,
     2175, BlueCaption},
    {"Frame15", K::Frame, "Frame13", QT_TRANSLATE_NOOP("velmora::MainWindow", "Value"), 120, 240, 1335, 1335,
     BlueCaption},
    {"txt_24", K::TextBox, "Frame15", "", 120, 240, 375, 315},
    {"txt_23", K::TextBox, "Frame15", "", 120, 600, 1095, 315, Centered},
    {"txt_25", K::TextBox, "Frame15", "", 120, 960, 1095, 315, Centered},
    {"cmd_Relink", K::Button, "Frame13", QT_TRANSLATE_NOOP("velmora::MainWindow", "Relink"), 120, 1680, 1335, 330},
    {"Frame14", K::Frame, "Frame12", QT_TRANSLATE_NOOP("velmora::MainWindow", "General"), 1800, 240, 5175, 1215,
     BlueCaption | Disabled},
    {"Label10", K::Label, "Frame14", QT_TRANSLATE_NOOP("velmora::MainWindow", "Name"), 120, 480, 405, 210},
    {"txt_26", K::TextBox, "Frame14", "", 960, 360, 2415, 315, Disabled},
    {"cmd_AcceptName", K::Button, "Frame14", QT_TRANSLATE_NOOP("velmora::MainWindow", "Accept"), 3480, 360, 975, 375,
     Disabled},
    {"Label11", K::Label, "Frame14", QT_TRANSLATE_NOOP("velmora::MainWindow", "ShirtName"), 120, 840, 735, 210},
    {"Text2", K::TextBox, "Frame14", "", 960, 720, 2415, 315, Disabled},
    {"cmd_AcceptSName", K::Button, "Frame14", QT_TRANSLATE_NOOP("velmora::MainWindow", "Accept"), 3480, 720, 975, 330,
     Disabled},
    {"cmd_SaveBL", K::Button, "Frame12", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save Ball"), 7200, 1920, 1575, 375},
    {"Frame16", K::Frame, "Frame12", QT_TRANSLATE_NOOP("velmora::MainWindow", "Abilities"), 120, 2400, 8655, 3255,
     BlueCaption},
    abilityLabel("Label_Attack", QT_TRANSLATE_NOOP("velmora::MainWindow", "Attack"), 0, 0),
    abilityBox("txt_27", 0, 0),
    abilityLabel("Label_Defence", QT_TRANSLATE_NOOP("velmora::MainWindow", "Defence"), 0, 1),
    abilityBox("txt_28", 0, 1),
    abilityLabel("Label_Balance", QT_TRANSLATE_NOOP("velmora::MainWindow", "Balance"), 0, 2),
    abilityBox("txt_29", 0, 2),
    abilityLabel("Label_Stamina", QT_TRANSLATE_NOOP("velmora::MainWindow", "Stamina"), 0, 3),
    abilityBox("txt_30", 0, 3),
    abilityLabel("Label_Speed", QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed"), 0, 4),
    abilityBox("txt_31", 0, 4),
    abilityLabel("Label_Acceleration", QT_TRANSLATE_NOOP("velmora::MainWindow", "Acceleration"), 0, 5),
    abilityBox("txt_32", 0, 5),
    abilityLabel("Label_Response", QT_TRANSLATE_NOOP("velmora::MainWindow", "Response"), 0, 6),
    abilityBox("txt_33", 0, 6),
    abilityLabel("Label_Agility", QT_TRANSLATE_NOOP("velmora::MainWindow", "Agility"), 0, 7),
    abilityBox("txt_34", 0, 7),
    abilityLabel("Label_DribbleAccuracy", QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Accuracy"), 1, 0),
    abilityBox("txt_35", 1, 0),
    abilityLabel("Label_DribbleSpeed", QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Speed"), 1, 1),
    abilityBox("txt_36", 1, 1),
    abilityLabel("Label_ShortPassAccuracy", QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Accuracy"), 1, 2),
    abilityBox("txt_37", 1, 2),
    abilityLabel("Label_ShortPassSpeed", QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Speed"), 1, 3),
    abilityBox("txt_38", 1, 3),
    abilityLabel("Label_LongPassAccuracy", QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Accuracy"), 1, 4),
    abilityBox("txt_39", 1, 4),
    abilityLabel("Label_LongPassSpeed", QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Speed"), 1, 5),
    abilityBox("txt_40", 1, 5),
    abilityLabel("Label_ShotAccuracy", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Accuracy"), 1, 6),
    abilityBox("txt_41", 1, 6),
    abilityLabel("Label_ShotPower", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Power"), 1, 7),
    abilityBox("txt_42", 1, 7),
    abilityLabel("Label_ShotTechnique", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Technique"), 2, 0),
    abilityBox("txt_43", 2, 0),
    abilityLabel("Label_FreeKickAccuracy", QT_TRANSLATE_NOOP("velmora::MainWindow", "Free Kick Accuracy"), 2, 1),
    abilityBox("txt_44", 2, 1),
    abilityLabel("Label_CurvingSwerve", QT_TRANSLATE_NOOP("velmora::MainWindow", "Curving/Swerve"), 2, 2),
    abilityBox("txt_45", 2, 2),
    abilityLabel("Label_Header", QT_TRANSLATE_NOOP("velmora::MainWindow", "Header"), 2, 3),
    abilityBox("txt_46", 2, 3),
    abilityLabel("Label_Jump", QT_TRANSLATE_NOOP("velmora::MainWindow", "Jump"), 2, 4),
    abilityBox("txt_47", 2, 4),
    abilityLabel("Label_Technique", QT_TRANSLATE_NOOP("velmora::MainWindow", "Technique"), 2, 5),
    abilityBox("txt_49", 2, 5),
    abilityLabel("Label_Aggresion", QT_TRANSLATE_NOOP("velmora::MainWindow", "Aggresion"), 2, 6),
    abilityBox("txt_50", 2, 6),
    abilityLabel("Label_Tenacity", QT_TRANSLATE_NOOP("velmora::MainWindow", "Tenacity"), 2, 7),
    abilityBox("txt_51", 2, 7),
    {"Label_GoalkeeperSkills", K::Label, "Frame16", QT_TRANSLATE_NOOP("velmora::MainWindow", "Goalkeeper Skills"), 6720,
     360, 0, 210, FitCaption},
    {"txt_52", K::TextBox, "Frame16", "", 8040, 360, 495, 315, Centered},
    {"Label_TeamWork", K::Label, "Frame16", QT_TRANSLATE_NOOP("velmora::MainWindow", "TeamWork"), 6960, 2640, 0, 210,
     FitCaption | Hidden},
    {"txt_48", K::TextBox, "Frame16", "", 7800, 2520, 495, 315, Centered | Hidden},
    {"Lokalizacja_BL", K::TextBox, "tabBL", "", 120, 6240, 7455, 315},
    {"cmd_OpenBall", K::Button, "tabBL", QT_TRANSLATE_NOOP("velmora::MainWindow", "Open BL"), 7680, 6240, 1215, 375},
});

// The four numbered rows share one column, left 3960, with the filter label and box below the
// three boxes at tops 1320 and 1560. In cmd_Import's caption, & marks the letter that Qt binds to
// the Alt key, and the row also carries AltKey. Text1's starting text is marked for translation
// under the RelinkWindow context like the other captions. Every row's parent is empty, so each
// control sits directly in the window.
constexpr auto relinkControls = std::to_array<ControlRow>({
    {"List1", K::ListBox, "", "", 120, 120, 3735, 4050},
    {"txt_0", K::TextBox, "", "", 3960, 120, 1335, 315, Centered},
    {"txt_1", K::TextBox, "", "", 3960, 480, 1335, 315, Centered},
    {"txt_2", K::TextBox, "", "", 3960, 840, 1335, 315, Centered},
    // The filter narrows the ten thousand names; it sits in the free part of the right-hand column, which is wide
    // enough for its caption in every language.
    {"lblFilter", K::Label, "", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Find player:"), 3960, 1320, 1335, 210},
    {"txtFilter", K::TextBox, "", "", 3960, 1560, 1335, 315},
    {"cmd_Import", K::Button, "", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "&Import"), 120, 4320, 1575, 375,
     Disabled | AltKey},
    {"Text1", K::TextBox, "", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Not File Edit.bin"), 120, 4920, 5175, 315,
     ReadOnly | StatusText},
});

// The backups of the three saves, newest first, narrowed by file name.
constexpr auto restoreControls = std::to_array<ControlRow>({
    {"List1", K::Table, "", "", 120, 120, 8760, 4050},
    {"lblFilter", K::Label, "", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "File:"), 120, 4380, 495, 210},
    {"txtFilter", K::TextBox, "", "", 720, 4320, 2055, 315},
    {"cmd_Restore", K::Button, "", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "&Restore"), 5640, 4320, 1575, 375,
     Disabled | AltKey},
    {"cmd_ShowFolder", K::Button, "", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Show &Folder"), 7305, 4320, 1575,
     375, AltKey},
    {"Text1", K::TextBox, "", "", 120, 4920, 8760, 315, ReadOnly | StatusText},
    // Beside the list: how the chosen backup differs from the save as it is now.
    {"lblCompare", K::Label, "", "", 9000, 120, 5280, 435},
    {"lstCompare", K::Table, "", "", 9000, 600, 5280, 3570},
});

// A single multi-line box fills this window, and its caption is empty.
constexpr auto instructionControls = std::to_array<ControlRow>({
    {"Text1", K::MultiLineText, "", "", 120, 120, 5775, 5175},
});

// What a screen reader calls each control that takes the focus. Names are unique within a window: the two tabs'
// lists of the same setting say which tab they belong to.
constexpr auto mainNames = std::to_array<ControlName>({
    {"Lokalizacja_Save", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save folder"), "",
     QT_TRANSLATE_NOOP("velmora::MainWindow", "The folder that holds OPTION.bin")},
    {"Check1", QT_TRANSLATE_NOOP("velmora::MainWindow", "Hairstyles")},
    {"Check2", QT_TRANSLATE_NOOP("velmora::MainWindow", "Balls")},
    {"Check3", QT_TRANSLATE_NOOP("velmora::MainWindow", "Stadium Part")},
    {"Check4", QT_TRANSLATE_NOOP("velmora::MainWindow", "Mode Expansion Kits")},
    {"Check5", QT_TRANSLATE_NOOP("velmora::MainWindow", "Wallpapers")},
    {"Check6", QT_TRANSLATE_NOOP("velmora::MainWindow", "Team")},
    {"Check7", QT_TRANSLATE_NOOP("velmora::MainWindow", "Player")},
    {"Check8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Sounds")},
    {"txt_11", QT_TRANSLATE_NOOP("velmora::MainWindow", "GP Point")},
    {"Combo2", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Level")},
    {"Combo3", QT_TRANSLATE_NOOP("velmora::MainWindow", "Match Time")},
    {"Combo1", QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed Game Level"), "Label1"},
    {"Spd_Zapis_txt", QT_TRANSLATE_NOOP("velmora::MainWindow", "Option file"), "",
     QT_TRANSLATE_NOOP("velmora::MainWindow", "OPTION.bin in the save folder")},
    {"Zapisz_and_CRC", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save the option file")},
    {"Combo4", QT_TRANSLATE_NOOP("velmora::MainWindow", "Master League Match Level"), "Label2"},
    {"Combo5", QT_TRANSLATE_NOOP("velmora::MainWindow", "Master League Match Time"), "Label3"},
    {"Combo6", QT_TRANSLATE_NOOP("velmora::MainWindow", "Negotiation"), "Label4"},
    {"Combo7", QT_TRANSLATE_NOOP("velmora::MainWindow", "Classic Players"), "Label5"},
    {"Combo8", QT_TRANSLATE_NOOP("velmora::MainWindow", "Player Development"), "Label6"},
    {"Combo9", QT_TRANSLATE_NOOP("velmora::MainWindow", "Currency Unit"), "Label7"},
    {"Combo10", QT_TRANSLATE_NOOP("velmora::MainWindow", "Reset Prevention"), "Label8"},
    {"Combo11", QT_TRANSLATE_NOOP("velmora::MainWindow", "Transfer Frequency"), "Label9"},
    {"txt_14", QT_TRANSLATE_NOOP("velmora::MainWindow", "Money")},
    {"cmd_SaveML", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save the Master League save")},
    {"Lokalizacja_ML", QT_TRANSLATE_NOOP("velmora::MainWindow", "Master League save file")},
    {"cmd_OpenML", QT_TRANSLATE_NOOP("velmora::MainWindow", "Open a Master League save")},
    {"txt_24", QT_TRANSLATE_NOOP("velmora::MainWindow", "Player ID"), "",
     QT_TRANSLATE_NOOP("velmora::MainWindow", "The legend's player number in the edit data")},
    {"txt_23", QT_TRANSLATE_NOOP("velmora::MainWindow", "Face")},
    {"txt_25", QT_TRANSLATE_NOOP("velmora::MainWindow", "Hair")},
    {"cmd_Relink", QT_TRANSLATE_NOOP("velmora::MainWindow", "Relink"), "",
     QT_TRANSLATE_NOOP("velmora::MainWindow", "Take the face and hair of another player")},
    {"txt_26", QT_TRANSLATE_NOOP("velmora::MainWindow", "Name"), "Label10"},
    {"cmd_AcceptName", QT_TRANSLATE_NOOP("velmora::MainWindow", "Accept Name")},
    {"Text2", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shirt Name"), "Label11"},
    {"cmd_AcceptSName", QT_TRANSLATE_NOOP("velmora::MainWindow", "Accept Shirt Name")},
    {"cmd_SaveBL", QT_TRANSLATE_NOOP("velmora::MainWindow", "Save the Become a Legend save")},
    {"txt_27", QT_TRANSLATE_NOOP("velmora::MainWindow", "Attack"), "Label_Attack"},
    {"txt_28", QT_TRANSLATE_NOOP("velmora::MainWindow", "Defence"), "Label_Defence"},
    {"txt_29", QT_TRANSLATE_NOOP("velmora::MainWindow", "Balance"), "Label_Balance"},
    {"txt_30", QT_TRANSLATE_NOOP("velmora::MainWindow", "Stamina"), "Label_Stamina"},
    {"txt_31", QT_TRANSLATE_NOOP("velmora::MainWindow", "Speed"), "Label_Speed"},
    {"txt_32", QT_TRANSLATE_NOOP("velmora::MainWindow", "Acceleration"), "Label_Acceleration"},
    {"txt_33", QT_TRANSLATE_NOOP("velmora::MainWindow", "Response"), "Label_Response"},
    {"txt_34", QT_TRANSLATE_NOOP("velmora::MainWindow", "Agility"), "Label_Agility"},
    {"txt_35", QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Accuracy"), "Label_DribbleAccuracy"},
    {"txt_36", QT_TRANSLATE_NOOP("velmora::MainWindow", "Dribble Speed"), "Label_DribbleSpeed"},
    {"txt_37", QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Accuracy"), "Label_ShortPassAccuracy"},
    {"txt_38", QT_TRANSLATE_NOOP("velmora::MainWindow", "Short Pass Speed"), "Label_ShortPassSpeed"},
    {"txt_39", QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Accuracy"), "Label_LongPassAccuracy"},
    {"txt_40", QT_TRANSLATE_NOOP("velmora::MainWindow", "Long Pass Speed"), "Label_LongPassSpeed"},
    {"txt_41", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Accuracy"), "Label_ShotAccuracy"},
    {"txt_42", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Power"), "Label_ShotPower"},
    {"txt_43", QT_TRANSLATE_NOOP("velmora::MainWindow", "Shot Technique"), "Label_ShotTechnique"},
    {"txt_44", QT_TRANSLATE_NOOP("velmora::MainWindow", "Free Kick Accuracy"), "Label_FreeKickAccuracy"},
    {"txt_45", QT_TRANSLATE_NOOP("velmora::MainWindow", "Curving/Swerve"), "Label_CurvingSwerve"},
    {"txt_46", QT_TRANSLATE_NOOP("velmora::MainWindow", "Header"), "Label_Header"},
    {"txt_47", QT_TRANSLATE_NOOP("velmora::MainWindow", "Jump"), "Label_Jump"},
    {"txt_49", QT_TRANSLATE_NOOP("velmora::MainWindow", "Technique"), "Label_Technique"},
    {"txt_50", QT_TRANSLATE_NOOP("velmora::MainWindow", "Aggression"), "Label_Aggresion"},
    {"txt_51", QT_TRANSLATE_NOOP("velmora::MainWindow", "Tenacity"), "Label_Tenacity"},
    {"txt_52", QT_TRANSLATE_NOOP("velmora::MainWindow", "Goalkeeper Skills"), "Label_GoalkeeperSkills"},
    {"txt_48", QT_TRANSLATE_NOOP("velmora::MainWindow", "TeamWork"), "Label_TeamWork"},
    {"Lokalizacja_BL", QT_TRANSLATE_NOOP("velmora::MainWindow", "Become a Legend save file")},
    {"cmd_OpenBall", QT_TRANSLATE_NOOP("velmora::MainWindow", "Open a Become a Legend save")},
});

// Each entry gives the control's name and its spoken name, then optionally the name of the label
// row that captions it (txtFilter is captioned by lblFilter) and a longer description (List1 and
// cmd_Import have one). The strings use the RelinkWindow context, as the layout rows of this
// window do.
constexpr auto relinkNames = std::to_array<ControlName>({
    {"List1", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Players"), "",
     QT_TRANSLATE_NOOP("velmora::RelinkWindow", "The players of the edit data")},
    {"txt_0", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Player ID")},
    {"txt_1", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Face")},
    {"txt_2", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Hair")},
    {"txtFilter", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Find player"), "lblFilter"},
    {"cmd_Import", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Import"), "",
     QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Give the legend this player's face and hair")},
    {"Text1", QT_TRANSLATE_NOOP("velmora::RelinkWindow", "Edit data")},
});

// Both tables of this window, List1 and lstCompare, carry a description. lstCompare is tied to
// lblCompare, whose caption in the layout is empty. Labels and the read-only Text1 are handled
// differently: the labels have no entry, while Text1 is named "Backup folder".
constexpr auto restoreNames = std::to_array<ControlName>({
    {"List1", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Backups"), "",
     QT_TRANSLATE_NOOP("velmora::RestoreWindow", "The backups of the three saves, newest first")},
    {"txtFilter", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "File name filter"), "lblFilter"},
    {"cmd_Restore", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Restore")},
    {"cmd_ShowFolder", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Show Folder")},
    {"Text1", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Backup folder")},
    {"lstCompare", QT_TRANSLATE_NOOP("velmora::RestoreWindow", "The backup beside the save now"), "lblCompare",
     QT_TRANSLATE_NOOP("velmora::RestoreWindow", "Each field the chosen backup holds otherwise than the save now")},
});

// The window's only control, Text1, gets the only entry.
constexpr auto instructionNames = std::to_array<ControlName>({
    {"Text1", QT_TRANSLATE_NOOP("velmora::InstructionWindow", "Instruction")},
});

} // namespace

// The arrays are constexpr objects at namespace scope and live for the whole run, so every
// returned span stays valid and callers may keep it.
std::span<const ControlRow> mainWindowControls() {
    return mainControls;
}
std::span<const ControlRow> relinkWindowControls() {
    return relinkControls;
}
std::span<const ControlRow> restoreWindowControls() {
    return restoreControls;
}
std::span<const ControlRow> instructionWindowControls() {
    return instructionControls;
}
// The name spans share the same lifetime; each name table is paired with the layout table of the
// same window.
std::span<const ControlName> mainWindowNames() {
    return mainNames;
}
std::span<const ControlName> relinkWindowNames() {
    return relinkNames;
}
std::span<const ControlName> restoreWindowNames() {
    return restoreNames;
}
// The last pair: instructionWindowNames() covers the single Text1 row of
// instructionWindowControls().
std::span<const ControlName> instructionWindowNames() {
    return instructionNames;
}

} // namespace velmora
