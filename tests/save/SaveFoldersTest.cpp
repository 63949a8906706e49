/*
 * Tests findSaveFolders, which gathers folders holding an OPTION.bin from a home's Documents,
 * Wine, Steam, Lutris, Heroic and Bottles prefixes, extra prefixes and folders the player added,
 * along with the LauncherConfigs readers it uses. The fixture builds a home under a TempDir:
 * saveFolder and put lay down an OPTION.bin and 64-byte save files of a chosen size and age,
 * documentsOf forms a prefix's drive_c/users/<user>/<folder> path, and shown gives the canonical,
 * native-separator path the results carry. Each test then compares the found folders' order,
 * paths, FolderOrigin and problem texts, or the skipped launcher files, with what it laid down.
 */
#include "save/SaveFolders.h"

#include "TempDir.h"
#include "core/option/Baza_Option.h"
#include "save/LauncherConfigs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#ifndef _WIN32
#include "ActingAsNobody.h"

#include <sys/stat.h>
#endif

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Goes through UTF-16 so that non-ASCII folder names reach Qt unchanged whatever the locale.
QString q(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// A home with the game's saves where players keep them, and decoys that are no save folder.
class SaveFoldersTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path home = dir / "home";
    // The byte count Baza_Option needs, so a made-up OPTION.bin has the length a real one has; the
    // decoy of 100 bytes is measured against it.
    std::uint64_t optionSize = Baza_Option().fileSizeNeeded();

    // A save folder holding OPTION.bin and `saves`, its files dated `daysAgo`.
    fs::path saveFolder(const fs::path& folder, std::initializer_list<const char*> saves = {}, int daysAgo = 10,
                        std::uint64_t size = 0) {
        fs::create_directories(folder);
        // A size of 0 picks optionSize, so this helper cannot make an empty OPTION.bin.
        put(folder / "OPTION.bin", size ? size : optionSize, daysAgo);
        for (const char* save : saves)
            put(folder / save, 64, daysAgo);
        return folder;
    }
    static void put(const fs::path& file, std::uint64_t size, int daysAgo) {
        QFile out(q(file));
        // An ASSERT here ends only put, not the test that called it; the test goes on and fails
        // later on what is missing.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Only the length is set; the bytes stay zero.
        out.resize(static_cast<qint64>(size));
        // Dates the file daysAgo days back, which is what orders folders of equal standing in the
        // results.
        out.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo), QFileDevice::FileModificationTime);
    }
    static QString shown(const fs::path& folder) {
        // canonicalFilePath resolves links and is empty for a path that does not exist, so
        // expectations match only folders that were really made.
        return QDir::toNativeSeparators(QFileInfo(q(folder)).canonicalFilePath());
    }
    static fs::path documentsOf(const fs::path& prefix, const char* user = "steamuser",
                                const char* name = "Documents") {
        // The user and folder names are parameters because prefixes are searched whatever the
        // Documents folder is called, as the localized names passed below show.
        return prefix / "drive_c" / "users" / user / name;
    }
};

TEST_F(SaveFoldersTest, FindsTheFoldersOfEveryPrefixAndLibraryBestFirstAndNoDecoy) {
    // Four levels below Documents and found, where the decoy five levels below is not, so the
    // depth limit lies between the two.
    const auto own = saveFolder(home / "Documents" / "Games" / "Football" / "save", {"ML01.bin"}, 3);
    const auto wine = saveFolder(documentsOf(home / ".wine", "joe", "My Documents") / "Football", {}, 1);
    const auto lutris = saveFolder(documentsOf(home / "Games" / "football", "gracz", "Moje dokumenty") / "A" / "save",
                                   {"BL01.bin", "BL02.bin"}, 5);
    const auto bottles = saveFolder(documentsOf(home / ".local/share/bottles/bottles/football"), {}, 20);
    // The bottle.yml Name, "Football", becomes the origin's name rather than the folder's own
    // "football".
    writeTextFile(home / ".local/share/bottles/bottles/football/bottle.yml", "Name: Football\nArch: win64\n");
    const auto proton = saveFolder(
        documentsOf(home / ".local/share/Steam/steamapps/compatdata/4711/pfx") / "Football" / "save", {}, 30);
    // Outside the home, this library is reachable only through the libraryfolders.vdf written
    // below.
    const auto library = dir / "second library";
    const auto otherLibrary =
        saveFolder(documentsOf(library / "steamapps/compatdata/815/pfx", "steamuser", "Eigene Dateien") / "Football",
                   {"ML02.bin"}, 7);
    const auto flatpak = saveFolder(
        documentsOf(home / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/9/pfx") / "F", {},
        40);
    // Passed as the search's third member, an extra prefix, and reported as Wine under its
    // canonical path.
    const auto prefix = dir / "a prefix";
    const auto named = saveFolder(documentsOf(prefix, "u") / "Football", {}, 50);
    {
        QFile list(q(home / ".local/share/Steam/steamapps/libraryfolders.vdf"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        // Backslashes are doubled because VDF strings escape them; on Windows the native path is
        // full of them.
        const QString escaped = QDir::toNativeSeparators(q(library)).replace("\\", "\\\\");
        list.write(("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + escaped + "\"\n\t}\n}\n").toUtf8());
    }
    // Decoys: an OPTION.bin too short, one too deep, one outside any Documents folder, and a link loop.
    saveFolder(home / "Documents" / "short", {"ML01.bin"}, 0, 100);
    saveFolder(home / "Documents" / "a" / "b" / "c" / "d" / "e", {"BL01.bin"}, 0);
    // Downloads is no Documents folder, so a perfect save folder there is never reached.
    saveFolder(home / "Downloads" / "football", {"BL01.bin"}, 0);
#ifndef _WIN32
    // Documents/Games/loop leads back to Documents; the search must neither repeat folders nor run
    // for ever.
    fs::create_directory_symlink(home / "Documents", home / "Documents" / "Games" / "loop");
#endif

    // The home, no extra Documents folders, one extra prefix, no added folders.
    const auto found = findSaveFolders({q(home), {}, q(prefix), {}}).folders;
    QStringList paths;
    for (const auto& folder : found)
        paths << folder.path;
    // Folders holding save files come first, newest first (3, 5 and 7 days), then the empty ones,
    // newest first (1, 20, 30, 40, 50 days).
    EXPECT_EQ(paths, (QStringList{shown(own), shown(lutris), shown(otherLibrary), shown(wine), shown(bottles),
                                  shown(proton), shown(flatpak), shown(named)}));
    ASSERT_FALSE(found.empty());
    // found[1] is the Lutris folder with BL01.bin and BL02.bin, so BL files count as legend saves;
    // found[0] holds ML01.bin, a league save.
    EXPECT_EQ(found[1].legendSaves, 2);
    EXPECT_EQ(found[0].leagueSaves, 1);

    // Each says where it comes from, so that folders that look alike can be told apart.
    using Kind = FolderOrigin::Kind;
    QList<std::pair<Kind, QString>> origins;
    for (const auto& folder : found)
        origins.append({folder.origin.kind, folder.origin.name});
    const QString prefixShown = QDir::toNativeSeparators(QFileInfo(q(prefix)).canonicalFilePath());
    // A Steam prefix without an app manifest is named by its compatdata number; a Lutris prefix
    // found under ~/Games by its folder; the home's Documents has no name.
    EXPECT_EQ(origins, (QList<std::pair<Kind, QString>>{{Kind::Documents, ""},
                                                        {Kind::Lutris, "football"},
                                                        {Kind::Steam, "815"},
                                                        {Kind::Wine, "~/.wine"},
                                                        {Kind::Bottles, "Football"},
                                                        {Kind::Steam, "4711"},
                                                        {Kind::Steam, "9"},
                                                        {Kind::Wine, prefixShown}}));
}

TEST_F(SaveFoldersTest, TheSystemsDocumentsFolderIsSearchedAndAnEmptyHomeFindsNothing) {
    // The home has not even been created yet, and the search still returns empty rather than
    // failing.
    EXPECT_TRUE(findSaveFolders({q(home), {}, {}, {}}).folders.empty());
    const auto redirected = saveFolder(dir / "Redirected Documents" / "Saves", {}, 1);
    // The second member names Documents folders outside the home; the save folder one level inside
    // it is found.
    const auto found = findSaveFolders({q(home), {q(dir / "Redirected Documents")}, {}, {}}).folders;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, shown(redirected));
}

// Each launcher's own files name its prefixes; a file the search cannot make sense of is skipped and named, and
// neither a pipe where a file or a prefix should be nor a loop of links holds the search.
TEST_F(SaveFoldersTest, EveryLaunchersPrefixesAreFoundAndSayWhichLauncherAndGame) {
    const auto heroicPrefix = dir / "Heroic Prefixes" / "Kick Off";
    // The config names the prefix folder, while the save lies under its pfx subfolder; the
    // origin's name is the prefix folder's last part.
    const auto heroic = saveFolder(documentsOf(heroicPrefix / "pfx") / "Kick Off" / "save", {"BL01.bin"}, 2);
    writeTextFile(home / ".config/heroic/GamesConfig/f00d.json",
                  "{\"f00d\": {\"winePrefix\": \"" + heroicPrefix.generic_string() + "\", \"wineVersion\": {}}}");
    const auto heroicFlatpak = saveFolder(documentsOf(home / "Games/Flatpak Kick") / "save", {}, 3);
    // A leading ~ in winePrefix stands for the home; this config sits in Heroic's Flatpak folder,
    // so via is "Flatpak".
    writeTextFile(home / ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/beef.json",
                  "{\"beef\": {\"winePrefix\": \"~/Games/Flatpak Kick\"}, \"version\": \"v0\"}");
    // No config names this one: prefixes under Heroic's default Prefixes folder are found by
    // place, named by their own folder.
    const auto heroicDefault = saveFolder(documentsOf(home / "Games/Heroic/Prefixes/default/Night Match") / "s", {}, 4);
    const auto snapSteam = home / "snap/steam/common/.local/share/Steam";
    const auto snap = saveFolder(documentsOf(snapSteam / "steamapps/compatdata/77/pfx") / "save", {}, 5);
    // With an appmanifest the Steam origin takes the game's name, "Kickabout"; the library's app
    // 78 has none and keeps its number.
    writeTextFile(snapSteam / "steamapps/appmanifest_77.acf",
                  "\"AppState\"\n{\n\t\"appid\"\t\"77\"\n\t\"name\"\t\"Kickabout\"\n}\n");
    const auto snapLibrary = dir / "snap library";
    const auto snapOther = saveFolder(documentsOf(snapLibrary / "steamapps/compatdata/78/pfx") / "save", {}, 6);
    writeTextFile(snapSteam / "steamapps/libraryfolders.vdf", "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\"" +
                                                                  snapLibrary.generic_string() + "\"\n\t}\n}\n");
    const auto lutrisPrefix = dir / "lutris prefix";
    const auto lutris = saveFolder(documentsOf(lutrisPrefix) / "save", {}, 7);
    // The Lutris game name is the file name without its trailing dash and number:
    // kickabout-league.
    writeTextFile(home / ".config/lutris/games/kickabout-league-1699999999.yml",
                  "game:\n  exe: drive_c/game.exe\n  prefix: '" + lutrisPrefix.generic_string() + "'\nsystem: {}\n");
    const auto lutrisFlatpakPrefix = dir / "flatpak lutris";
    const auto lutrisFlatpak = saveFolder(documentsOf(lutrisFlatpakPrefix) / "save", {}, 8);
    // A comment line and a comment after the quoted value must not spoil the prefix.
    writeTextFile(home / ".var/app/net.lutris.Lutris/data/lutris/games/cup-night-1700000000.yml",
                  "# written by Lutris\ngame:\n  prefix: \"" + lutrisFlatpakPrefix.generic_string() +
                      "\" # the prefix\n");
    const auto bottles = home / ".var/app/com.usebottles.bottles/data/bottles/bottles";
    const auto bottle = saveFolder(documentsOf(bottles / "match-day") / "save", {}, 9);
    writeTextFile(bottles / "match-day/bottle.yml", "Arch: win64\nName: Match Day\n");
    // Without bottle.yml a folder under bottles is not a bottle, so its save folder is not listed.
    saveFolder(documentsOf(bottles / "not a bottle") / "save", {}, 1); // no bottle.yml: no bottle

    // Decoys.
    writeTextFile(home / ".config/heroic/GamesConfig/broken.json", "{\"a\": {\"winePrefix\": ");
    writeTextFile(home / ".config/lutris/games/broken-1.yml", "game:\n  prefix: \"/never closed\n");
    writeTextFile(home / ".config/lutris/games/not-yaml-2.yml", "\x01\x02 binary \xff\xfe");
#ifndef _WIN32
    // A pipe named like a config is skipped as not a regular file rather than read, which would
    // block.
    ASSERT_EQ(::mkfifo((home / ".config/lutris/games/pipe-3.yml").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe prefix").c_str(), 0600), 0);
    // A prefix that is a pipe yields neither a folder nor a skipped file: the expectations list
    // neither.
    writeTextFile(home / ".config/heroic/GamesConfig/piped.json",
                  "{\"p\": {\"winePrefix\": \"" + (dir / "pipe prefix").generic_string() + "\"}}");
    // A loop of links inside a prefix's Documents; the save beside it is still found once.
    fs::create_directory_symlink(documentsOf(lutrisPrefix), documentsOf(lutrisPrefix) / "save" / "loop");
#endif

    const FolderSearch found = findSaveFolders({q(home), {}, {}, {}});
    using Kind = FolderOrigin::Kind;
    struct Row {
        QString path;
        Kind kind;
        QString name;
        QString via;
        bool operator==(const Row&) const = default;
    };
    QList<Row> rows;
    for (const auto& folder : found.folders)
        rows.append({folder.path, folder.origin.kind, folder.origin.name, folder.origin.via});
    const QList<Row> expected{
        {shown(heroic), Kind::Heroic, "Kick Off", ""},
        {shown(heroicFlatpak), Kind::Heroic, "Flatpak Kick", "Flatpak"},
        {shown(heroicDefault), Kind::Heroic, "Night Match", ""},
        {shown(snap), Kind::Steam, "Kickabout", "Snap"},
        {shown(snapOther), Kind::Steam, "78", "Snap"},
        {shown(lutris), Kind::Lutris, "kickabout-league", ""},
        {shown(lutrisFlatpak), Kind::Lutris, "cup-night", "Flatpak"},
        {shown(bottle), Kind::Bottles, "Match Day", "Flatpak"},
    };
    // The order is not checked here, only the count and that each expected row is present.
    EXPECT_EQ(rows.size(), expected.size());
    for (const Row& row : expected)
        EXPECT_TRUE(rows.contains(row)) << row.path.toStdString() << " from " << row.name.toStdString();

    QStringList skipped;
    for (const auto& file : found.skipped)
        skipped << QFileInfo(file.file).fileName() + ": " + file.reason;
    // Sorted on both sides, since the order of skipped files is not part of what is checked.
    skipped.sort();
    QStringList expectedSkipped{"broken-1.yml: line 2: the prefix's quotes do not close",
                                "broken.json: it is not JSON (unterminated object at byte 21)",
                                "not-yaml-2.yml: it is not UTF-8 text"};
#ifndef _WIN32
    expectedSkipped << "pipe-3.yml: it is not a regular file";
    expectedSkipped.sort();
#endif
    EXPECT_EQ(skipped.join('\n').toStdString(), expectedSkipped.join('\n').toStdString());
}

// A folder the player added is searched like a Documents folder, or like a prefix when it is one; one that holds
// nothing, or is gone, is listed last so that it can be removed.
TEST_F(SaveFoldersTest, AddedFoldersAreSearchedAndThoseHoldingNothingAreListedLast) {
    const auto plain = dir / "my saves";
    // Two levels inside an added folder, found as it would be in a Documents folder.
    const auto inPlain = saveFolder(plain / "copy" / "of them", {"ML01.bin"}, 1);
    const auto prefix = dir / "my prefix";
    const auto inPrefix = saveFolder(documentsOf(prefix, "me", "Dokumenty") / "save", {}, 2);
    fs::create_directories(dir / "empty");
    const QStringList added{q(plain), q(prefix), q(dir / "empty"), q(dir / "gone")};
    // Storing and reading back the added folders keeps every entry and their order.
    ASSERT_EQ(addedFoldersFrom(storedAddedFolders(added)), added);

    const auto found = findSaveFolders({q(home), {}, {}, added}).folders;
    // Two folders found, then the two added folders that yield nothing, each with its problem.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].path, shown(inPlain));
    // The origin names the added folder as the player gave it, not its canonical form.
    EXPECT_EQ(found[0].origin.name, q(plain));
    EXPECT_EQ(found[1].path, shown(inPrefix));
    EXPECT_EQ(found[1].origin.kind, FolderOrigin::Kind::Added);
    EXPECT_TRUE(found[0].problem.isEmpty() && found[1].problem.isEmpty());
    EXPECT_EQ(found[2].origin.name, q(dir / "empty"));
    EXPECT_EQ(found[2].problem, "no save folder was found in it");
    EXPECT_EQ(found[3].origin.name, q(dir / "gone"));
    EXPECT_EQ(found[3].problem, "it is not a folder, or it is gone");
}

#ifndef _WIN32
// A library crowded with prefixes has its share of the time and no more: the home's Documents and every other
// launcher are still searched.
TEST_F(SaveFoldersTest, ACrowdedSteamLibraryLeavesTimeForEveryOtherPlace) {
    const auto compatdata = home / ".local/share/Steam/steamapps/compatdata";
    fs::create_directories(compatdata);
    // 100000 compatdata entries without a pfx; none yields a folder, but they must not use up the
    // search's time.
    for (int game = 0; game < 100000; ++game)
        fs::create_directory(compatdata / std::to_string(game));
    const auto own = saveFolder(home / "Documents" / "Football", {}, 1);
    const auto bottle = saveFolder(documentsOf(home / ".local/share/bottles/bottles/b") / "save", {}, 2);
    writeTextFile(home / ".local/share/bottles/bottles/b/bottle.yml", "Name: b\n");
    // Found without any Lutris config, as a prefix under ~/Games.
    const auto lutris = saveFolder(documentsOf(home / "Games/cup") / "save", {}, 3);

    QStringList paths;
    for (const auto& folder : findSaveFolders({q(home), {}, {}, {}}).folders)
        paths << folder.path;
    EXPECT_EQ(paths, (QStringList{shown(own), shown(bottle), shown(lutris)}));
}

// What cannot be opened from here is listed, last, with the reason: an OPTION.bin the user may not read (real
// permissions: the search runs as another user), a folder whose name is no UTF-8.
TEST_F(SaveFoldersTest, FoldersThatCannotBeOpenedComeLastWithTheReason) {
    // Real permissions can only be checked by dropping to another user, which needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const auto locked = saveFolder(home / "Documents" / "locked", {"ML01.bin", "BL01.bin"}, 0);
    // Owned by root and readable only by it, so nobody's read fails with Permission denied.
    fs::permissions(locked / "OPTION.bin", fs::perms::owner_read | fs::perms::owner_write);
    const auto usable = saveFolder(home / "Documents" / "usable", {}, 30);
    // Qt cannot name this folder, so it is made as bytes.
    const auto oddName = home / "Documents" / "Spielst\xe4nde";
    fs::create_directories(oddName);
    // A copy of a valid OPTION.bin, so only the folder's name keeps it from being opened.
    fs::copy_file(usable / "OPTION.bin", oddName / "OPTION.bin");
    writeTextFile(oddName / "BL01.bin", "a legend");

    std::vector<FoundFolder> found;
    {
        // The search runs as nobody only within this scope.
        const ActingAsNobody nobody;
        found = findSaveFolders({q(home), {}, {}, {}}).folders;
    }
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].path, shown(usable));
    EXPECT_TRUE(found[0].problem.isEmpty());
    // The two problem folders come after the usable one in no fixed order, so they are looked up
    // by path.
    std::map<QString, QString> problems{{found[1].path, found[1].problem}, {found[2].path, found[2].problem}};
    EXPECT_EQ(problems[shown(locked)], "its OPTION.bin cannot be read: Permission denied");
    // The expected path spells the stray byte as a backslash escape, since the name cannot be
    // shown as UTF-8.
    const QString odd = q(home / "Documents") + "/Spielst\\xe4nde";
    EXPECT_TRUE(problems[odd].contains("not UTF-8")) << problems[odd].toStdString();
}
#endif

TEST(LauncherConfigsTest, LutrisPrefixesAsWrittenAndMalformedFilesWithTheReason) {
    struct Case {
        const char* yml;
        const char* prefix; // nullptr: no prefix
        const char* problem;
    };
    // A null prefix means the file parses but names no prefix; a null problem means it parses.
    const Case cases[] = {
        {"game:\n  prefix: /home/p/Games/cup\n", "/home/p/Games/cup", nullptr},
        {"game:\n  prefix: '/it''s here' # comment\n", "/it's here", nullptr},
        {"game:\n  prefix: \"/with \\\"quotes\\\"\"\n", "/with \"quotes\"", nullptr},
        {"game:\n  prefix: /a # set by hand\n", "/a", nullptr},
        {"system:\n  prefix: /not/the/game\ngame:\n  exe: x\n", nullptr, nullptr},
        {"game:\n  exe: /usr/bin/native\n", nullptr, nullptr},
        {"game:\n  prefix: '/open\n", nullptr, "line 2: the prefix's quotes do not close"},
        {"game:\n  prefix: /a\nnot a setting\n", nullptr, "line 3 is not a setting"},
        {"game:\n  prefix: /caf\xe9\n", nullptr, "it is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        // The game name is taken from the file name given here, "cup" from cup-1699999999.yml.
        const auto read = lutrisPrefix(QByteArray(c.yml), "cup-1699999999.yml");
        SCOPED_TRACE(c.yml);
        // The result is true whenever the file parses, even when it names no prefix.
        ASSERT_EQ(bool(read), c.problem == nullptr);
        if (!read) {
            EXPECT_EQ(read.problem().reason, c.problem);
            continue;
        }
        // Only game's prefix counts: the system section's prefix gives no entry.
        ASSERT_EQ(read->size(), c.prefix ? 1u : 0u);
        if (c.prefix) {
            EXPECT_EQ(read->front().prefix, QString::fromUtf8(c.prefix));
            EXPECT_EQ(read->front().game, "cup");
        }
    }
    // Valid JSON that is not an object is refused with its own reason.
    EXPECT_EQ(heroicPrefixes("[1, 2]").problem().reason, "it holds no JSON object");
}

} // namespace
} // namespace velmora::test
