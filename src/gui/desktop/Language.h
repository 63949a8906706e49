#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace velmora {

// A language the windows speak: its code and its name in itself, as the menu lists it.
struct Language {
    const char* code;
    const char* name;
};

// English, the texts as the program is written, and the translations built into the program.
inline constexpr auto languages = std::to_array<Language>({
    {"en", "English"},
#include "gui/SpokenLanguages.inc"
});

// The language to show: `chosen` when it is one the program speaks, else the first of the system's languages
// (QLocale::uiLanguages: "pl-PL", "de", ...) that it speaks, else English.
QString languageToShow(const QString& chosen, const QStringList& systemLanguages);

// Puts the program's and Qt's own translations (the standard buttons, the pickers) for `language` in place of any
// installed before; English installs none. False when a translation is missing from the program.
bool installTranslations(const QString& language);

// A date and time as the windows show them (when a backup was made, when a save folder last changed): in the
// installed language's own short format, the same in every window. Numbers in the boxes keep the system's format.
QString shownDateTime(const QDateTime& when);
// The same to the second (when a backup was made: two backups may be a minute apart or less).
QString shownDateTimeToTheSecond(const QDateTime& when);

} // namespace velmora
