#pragma once

#include "save/common/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// What the game launchers of Linux write about their games, read from their own files. Each file is outside
// input: the readers take its bytes (read with a size bound by the caller) and say why they cannot make sense of
// them instead of guessing.

// A Wine prefix a launcher made for one of its games.
struct ConfiguredPrefix {
    QString prefix; // as the launcher wrote it
    QString game;   // the game as the launcher names it
};

// Heroic's GamesConfig/<game>.json: each game's `winePrefix`, named by its key.
Result<std::vector<ConfiguredPrefix>> heroicPrefixes(const QByteArray& json);

// Lutris' games/<game>-<number>.yml: the `prefix` of its `game` section, or no prefix (a game that runs
// without Wine). `file` is the file's name, which names the game.
Result<std::vector<ConfiguredPrefix>> lutrisPrefix(const QByteArray& yml, const QString& file);

// A bottle's bottle.yml: its `Name`, or empty text.
QString bottleName(const QByteArray& yml);

// Steam's steamapps/libraryfolders.vdf: the paths of the libraries it lists.
QStringList steamLibraryPaths(const QByteArray& vdf);

// Steam's steamapps/appmanifest_<number>.acf: the game's name, or empty text.
QString steamGameName(const QByteArray& acf);

} // namespace velmora
