#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

namespace velmora {

// Where a found folder comes from: the user's own Documents, a folder the player added, or the Wine prefix of a
// launcher. Two folders that look alike ("…/Football/save") differ here.
struct FolderOrigin {
    enum class Kind { Documents, Added, Wine, Steam, Heroic, Lutris, Bottles, Prefix };
    Kind kind = Kind::Documents;
    QString name; // the game as the launcher names it (Steam's number where it names none), the bottle, the
                  // folder the player added, or the prefix
    QString via;  // how the launcher itself is installed, when it is a sandboxed package: "Flatpak", "Snap"
};

// A folder that holds the game's saves: an OPTION.bin at least as long as the option record.
struct FoundFolder {
    QString path;          // native separators; a name that is no UTF-8 shows its odd bytes as \xNN
    int leagueSaves = 0;   // ML*.bin
    int legendSaves = 0;   // BL*.bin
    bool editData = false; // EDIT.bin
    QDateTime newest;      // the newest of its .bin files
    FolderOrigin origin;
    QString problem; // why it cannot be opened from here (its OPTION.bin cannot be read, its name is no UTF-8)
};

// A launcher's file the search could not make sense of, and why; the search goes on without it.
struct SkippedFile {
    QString file;
    QString reason;
};

struct FolderSearch {
    std::vector<FoundFolder> folders; // best first
    std::vector<SkippedFile> skipped;
};

// Where to look: the user's home, the Documents folders the system names, a Wine prefix named by the
// environment and the folders the player added. Every launcher's prefixes are found under the home.
struct SearchPlaces {
    QString home;
    QStringList documents;
    QString winePrefix;
    QStringList added;
};

// The places of the user running the program: QStandardPaths' Documents (which follows folder redirection on
// Windows), ~/Documents, $WINEPREFIX and the added folders kept in the settings.
SearchPlaces placesOfThisUser();

// Every save folder in and up to four levels below a Documents folder of the places: the user's own, every
// added folder (or its Documents folders, when it is a Wine prefix), and those of every Wine prefix: ~/.wine,
// $WINEPREFIX, Steam's Proton prefixes in each of its libraries (native, Flatpak and Snap Steam), Heroic's and
// Lutris' games (from their settings, native and Flatpak, and their default folders) and the bottles of Bottles.
// The home's Documents come first; then each place has its share of the time left, so that one crowded launcher
// cannot starve the others. Links are followed, each real folder is visited once, and the search stops at
// `deadline` with what it found by then. Best first: folders holding league or legend saves, then the newest;
// folders that cannot be opened last.
FolderSearch findSaveFolders(const SearchPlaces& places, std::chrono::milliseconds deadline = std::chrono::seconds(4));

// The saves in `folder` whose names start with `prefix` ("ML", "BL") and end in .bin, in either case: regular
// files, by name, at most `limit`, with native separators.
QStringList savesIn(const QString& folder, const QString& prefix, int limit = 8);

// The folders the player added to the search, as the settings keep them (Setting::AddedFolders).
QStringList addedFoldersFrom(const QString& stored);
QString storedAddedFolders(const QStringList& folders);

} // namespace velmora
