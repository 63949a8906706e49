#pragma once

#include <QString>

namespace velmora {

// The settings store the windows and velmora-cli share: application "Kordavin", section "Opcje", in the
// desktop's settings file (on Windows, the registry key earlier versions of the program used).
inline constexpr const char* settingsApplication = "Kordavin";
inline constexpr const char* settingsSection = "Opcje";

// Why the store cannot be used (its file is no regular file, or far too large), or empty text. Reads then give
// their fallbacks and writes store nothing.
QString storedSettingsProblem();
QString readStoredSetting(const QString& key, const QString& fallback);
void writeStoredSetting(const QString& key, const QString& value);

} // namespace velmora
