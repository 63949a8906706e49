#include "save/SaveFolders.h"

#include "TempDir.h"
#include "core/option/Baza_Option.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

QString q(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// A home with the game's saves where players keep them, and decoys that are no save folder.
class SaveFoldersTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path home = dir / "home";
    std::uint64_t optionSize = Baza_Option().fileSizeNeeded();

    // A save folder holding OPTION.bin and `saves`, its files dated `daysAgo`.
    fs::path saveFolder(const fs::path& folder, std::initializer_list<const char*> saves = {}, int daysAgo = 10,
                        std::uint64_t size = 0) {
        fs::create_directories(folder);
        put(folder / "OPTION.bin", size ? size : optionSize, daysAgo);
        for (const char* save : saves)
            put(folder / save, 64, daysAgo);
        return folder;
    }
    static void put(const fs::path& file, std::uint64_t size, int daysAgo) {
        QFile out(q(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.resize(static_cast<qint64>(size));
        out.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo), QFileDevice::FileModificationTime);
    }
    static QString shown(const fs::path& folder) {
        return QDir::toNativeSeparators(QFileInfo(q(folder)).canonicalFilePath());
    }
    static fs::path documentsOf(const fs::path& prefix, const char* user = "steamuser",
                                const char* name = "Documents") {
        return prefix / "drive_c" / "users" / user / name;
    }
};

TEST_F(SaveFoldersTest, FindsTheFoldersOfEveryPrefixAndLibraryBestFirstAndNoDecoy) {
    const auto own = saveFolder(home / "Documents" / "Games" / "Football" / "save", {"ML01.bin"}, 3);
    const auto wine = saveFolder(documentsOf(home / ".wine", "joe", "My Documents") / "Football", {}, 1);
    const auto lutris = saveFolder(documentsOf(home / "Games" / "football", "gracz", "Moje dokumenty") / "A" / "save",
                                   {"BL01.bin", "BL02.bin"}, 5);
    const auto bottles = saveFolder(documentsOf(home / ".local/share/bottles/bottles/football"), {}, 20);
    const auto proton = saveFolder(
        documentsOf(home / ".local/share/Steam/steamapps/compatdata/4711/pfx") / "Football" / "save", {}, 30);
    const auto library = dir / "second library";
    const auto otherLibrary =
        saveFolder(documentsOf(library / "steamapps/compatdata/815/pfx", "steamuser", "Eigene Dateien") / "Football",
                   {"ML02.bin"}, 7);
    const auto flatpak = saveFolder(
        documentsOf(home / ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/9/pfx") / "F", {},
        40);
    const auto prefix = dir / "a prefix";
    const auto named = saveFolder(documentsOf(prefix, "u") / "Football", {}, 50);
    {
        QFile list(q(home / ".local/share/Steam/steamapps/libraryfolders.vdf"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        const QString escaped = QDir::toNativeSeparators(q(library)).replace("\\", "\\\\");
        list.write(("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + escaped + "\"\n\t}\n}\n").toUtf8());
    }
    // Decoys: an OPTION.bin too short, one too deep, one outside any Documents folder, and a link loop.
    saveFolder(home / "Documents" / "short", {"ML01.bin"}, 0, 100);
    saveFolder(home / "Documents" / "a" / "b" / "c" / "d" / "e", {"BL01.bin"}, 0);
    saveFolder(home / "Downloads" / "football", {"BL01.bin"}, 0);
#ifndef _WIN32
    fs::create_directory_symlink(home / "Documents", home / "Documents" / "Games" / "loop");
#endif

    const auto found = findSaveFolders({q(home), {}, q(prefix)});
    QStringList paths;
    for (const auto& folder : found)
        paths << folder.path;
    EXPECT_EQ(paths, (QStringList{shown(own), shown(lutris), shown(otherLibrary), shown(wine), shown(bottles),
                                  shown(proton), shown(flatpak), shown(named)}));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[1].legendSaves, 2);
    EXPECT_EQ(found[0].leagueSaves, 1);

    // Each says where it comes from, so that folders that look alike can be told apart.
    using Kind = FolderOrigin::Kind;
    QList<std::pair<Kind, QString>> origins;
    for (const auto& folder : found)
        origins.append({folder.origin.kind, folder.origin.name});
    const QString prefixShown = QDir::toNativeSeparators(QFileInfo(q(prefix)).canonicalFilePath());
    EXPECT_EQ(origins, (QList<std::pair<Kind, QString>>{{Kind::Documents, ""},
                                                        {Kind::Lutris, "football"},
                                                        {Kind::Proton, "815"},
                                                        {Kind::Wine, "~/.wine"},
                                                        {Kind::Bottles, "football"},
                                                        {Kind::Proton, "4711"},
                                                        {Kind::Proton, "9"},
                                                        {Kind::Wine, prefixShown}}));
}

TEST_F(SaveFoldersTest, TheSystemsDocumentsFolderIsSearchedAndAnEmptyHomeFindsNothing) {
    EXPECT_TRUE(findSaveFolders({q(home), {}, {}}).empty());
    const auto redirected = saveFolder(dir / "Redirected Documents" / "Saves", {}, 1);
    const auto found = findSaveFolders({q(home), {q(dir / "Redirected Documents")}, {}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, shown(redirected));
}

} // namespace
} // namespace velmora::test
