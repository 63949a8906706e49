#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The Wine prefix that holds `path` (a canonical path): the folder above its drive_c. Empty when the path lies
// in none, and always on Windows, where the program itself may run under Wine but no prefix is its to judge.
QString winePrefixOf(const QString& path);

// Where a Wine server of `prefix` keeps its socket and lock: Wine names the folder by the prefix's device and
// inode, "server-<device>-<inode>" in hexadecimal, under /tmp/.wine-<uid> (Wine as built upstream, Proton), under
// <runtime folder>/wine (Debian's Wine, with /run/user/<uid> or $XDG_RUNTIME_DIR), or under a wine-XXXXXX folder
// of the temporary folder (Debian's Wine without a runtime folder). Empty when the prefix cannot be looked at.
QStringList wineServerFolders(const QString& prefix);

// Whether a Wine server runs for `prefix`: the server holds a lock on the "lock" file of its folder for as long
// as it runs (where a file system has no locks, its socket stands in). A folder or file that is not the user's
// own, or is no plain file or folder, counts for nothing.
bool wineServerRuns(const QString& prefix);

// For a save at `path`: when the Wine prefix that holds it has its server running (a program of that prefix
// runs, most likely the game), the warning to show; empty otherwise.
QString runningPrefixWarning(const QString& path);

} // namespace velmora
