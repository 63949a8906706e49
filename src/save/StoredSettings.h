#pragma once

#include "save/SettingKeys.h"
#include "save/common/Result.h"

#include <QString>
#include <functional>
#include <optional>

namespace velmora {

// The settings store the windows and velmora-cli share: application "Kordavin", section "Opcje", in the
// desktop's settings file (on Windows, the registry key earlier versions of the program used).
inline constexpr const char* settingsApplication = "Kordavin";
inline constexpr const char* settingsSection = "Opcje";

// Why the store cannot be used (its file is no regular file, or far too large), or empty text. Reads then give
// their fallbacks and changes are refused.
QString storedSettingsProblem();

// The setting as stored now, or its fallback.
QString readStoredSetting(Setting setting);

// A change to one setting: given the value stored now (the fallback when none is), the value to store, or
// nothing to leave the store as it is.
using SettingChange = std::function<std::optional<QString>(const QString& stored)>;

// Changes `setting` as the store holds it at this moment, whatever another window or velmora-cli stored since it
// was last read: under the settings' lock (see SettingsLock), the store is read afresh, `change` is given the
// stored value and what it gives is written and read back. The value then stored, or why it could not be kept,
// naming the settings file (or the lock beside it) and the reason; nothing is changed then.
Result<QString> changeStoredSetting(Setting setting, const SettingChange& change);

// `value` stored in place of whatever `setting` holds.
Result<> writeStoredSetting(Setting setting, const QString& value);

} // namespace velmora
