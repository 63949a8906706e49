#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace velmora {

// Every setting the program keeps, in the settings' section "Opcje".
enum class Setting {
    SaveFolder,
    LeagueSave,
    LegendSave,
    Language,
    AddedFolders,
};

// A setting's name in the store and what reading it gives while none is stored. The names are those every
// earlier version of the program stored, so that a player's settings carry over in both directions.
struct SettingRow {
    Setting setting;
    const char* key;
    const char* fallback; // translated where the window installed a translation
};

inline constexpr std::array<SettingRow, 5> settingRows{{
    // The location boxes show "Change..." until a folder or save is chosen.
    {Setting::SaveFolder, "Velmora", QT_TRANSLATE_NOOP("velmora::MainWindow", "Change...")},
    {Setting::LeagueSave, "VelmoraML", QT_TRANSLATE_NOOP("velmora::MainWindow", "Change...")},
    {Setting::LegendSave, "VelmoraBL", QT_TRANSLATE_NOOP("velmora::MainWindow", "Change...")},
    // The language picked in the menu; none or empty follows the system.
    {Setting::Language, "Language", ""},
    // The folders the player added to the search for save folders, as a JSON list.
    {Setting::AddedFolders, "AddedFolders", ""},
}};

constexpr const SettingRow& settingRow(Setting setting) {
    for (const auto& row : settingRows)
        if (row.setting == setting)
            return row;
    return settingRows[0];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < settingRows.size(); ++i)
            if (settingRows[i].setting != static_cast<Setting>(i))
                return false;
        return true;
    }(),
    "one row per setting, in the order of the enum");

inline QString settingKey(Setting setting) {
    return QLatin1String(settingRow(setting).key);
}

// What a read of `setting` gives while none is stored.
QString settingFallback(Setting setting);

} // namespace velmora
