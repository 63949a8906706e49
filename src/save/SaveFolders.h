#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

namespace velmora {

// Where a found folder comes from: the user's own Documents, or the Wine prefix of a launcher. Two folders that
// look alike ("…/Football/save") differ here.
struct FolderOrigin {
    enum class Kind { Documents, Wine, Lutris, Bottles, Proton, Prefix };
    Kind kind = Kind::Documents;
    QString name; // the game's number (Proton), the game (Lutris), the bottle, or the prefix's folder
};

// A folder that holds the game's saves: an OPTION.bin at least as long as the option record.
struct FoundFolder {
    QString path;
    int leagueSaves = 0;   // ML*.bin
    int legendSaves = 0;   // BL*.bin
    bool editData = false; // EDIT.bin
    QDateTime newest;      // the newest of its .bin files
    FolderOrigin origin;
};

// Where `folder` (a canonical path) comes from, for a user whose home is `home` and whose $WINEPREFIX is
// `winePrefix` (both canonical, either may be empty).
FolderOrigin originOf(const QString& folder, const QString& home, const QString& winePrefix);

// Where to look: the user's home, the Documents folders the system names, and a Wine prefix named by the
// environment. Everything else (Wine, Lutris, Bottles and Steam's prefixes) is found under the home.
struct SearchPlaces {
    QString home;
    QStringList documents;
    QString winePrefix;
};

// The places of the user running the program: QStandardPaths' Documents (which follows folder redirection on
// Windows), ~/Documents and $WINEPREFIX.
SearchPlaces placesOfThisUser();

// Every save folder in and up to four levels below a Documents folder of the places: the user's own, those of
// every Wine prefix (~/.wine, $WINEPREFIX, Lutris' ~/Games/*, Bottles') and of every Steam library's Proton
// prefixes (the default libraries, Flatpak's, and those listed in libraryfolders.vdf). Links are followed, each
// real folder is visited once, and the search stops at `deadline`: a slow or hung disk gives what was found by
// then. Best first: folders holding league or legend saves, then the newest.
std::vector<FoundFolder> findSaveFolders(const SearchPlaces& places,
                                         std::chrono::milliseconds deadline = std::chrono::seconds(4));

// The saves in `folder` whose names start with `prefix` ("ML", "BL") and end in .bin, in either case: regular
// files, by name, at most `limit`, with native separators.
QStringList savesIn(const QString& folder, const QString& prefix, int limit = 8);

} // namespace velmora
