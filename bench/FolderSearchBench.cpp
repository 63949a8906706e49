// The save folder search over a home as a player with several launchers keeps it, beside a bare walk of the same
// folders: what the search adds to listing them (reading the launchers' files, looking at the saves) is its cost.
#include "BenchFolder.h"
#include "save/SaveFolders.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A home with 20 Wine prefixes across five launchers (Wine itself, Steam, Heroic, Lutris, Bottles). Each prefix's
// Documents holds what a player's does: a few other games' folders with their files, and in every other prefix
// the game's save folder (OPTION.bin, two saves, the edit data).
struct LauncherHome {
    fs::path root = fs::temp_directory_path() / ("velmora-bench-home-" + std::to_string(std::random_device{}()));
    fs::path home = root / "home";
    std::vector<fs::path> users;     // every prefix's drive_c/users, which holds its Documents folders
    std::vector<fs::path> launchers; // the launchers' folders the search lists to find the prefixes

    LauncherHome() {
        std::vector<fs::path> prefixes{home / ".wine", root / "wineprefix"};
        for (int game = 0; game < 5; ++game)
            prefixes.push_back(home / ".local/share/Steam/steamapps/compatdata" / std::to_string(4700 + game) / "pfx");
        for (int game = 0; game < 5; ++game) {
            const auto prefix = home / "Games/Heroic/Prefixes/default" / ("Game " + std::to_string(game));
            prefixes.push_back(prefix);
            write(home / ".config/heroic/GamesConfig" / ("g" + std::to_string(game) + ".json"),
                  "{\"g" + std::to_string(game) + "\": {\"winePrefix\": \"" + prefix.string() + "\"}}");
        }
        for (int game = 0; game < 4; ++game) {
            const auto prefix = root / "lutris" / ("cup-" + std::to_string(game));
            prefixes.push_back(prefix);
            write(home / ".config/lutris/games" / ("cup-" + std::to_string(game) + "-1700000000.yml"),
                  "game:\n  exe: drive_c/game.exe\n  prefix: " + prefix.string() + "\nsystem: {}\n");
        }
        for (int bottle = 0; bottle < 4; ++bottle) {
            const auto prefix = home / ".local/share/bottles/bottles" / ("bottle-" + std::to_string(bottle));
            prefixes.push_back(prefix);
            write(prefix / "bottle.yml", "Name: Bottle " + std::to_string(bottle) + "\n");
        }
        launchers = {home / ".local/share/Steam/steamapps/compatdata",
                     home / ".config/heroic/GamesConfig",
                     home / "Games/Heroic/Prefixes/default",
                     home / ".config/lutris/games",
                     home / "Games",
                     home / ".local/share/bottles/bottles"};
        const samples::SampleFolder& sample = sampleFolder();
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            const fs::path docs = prefixes[i] / "drive_c/users/steamuser/Documents";
            users.push_back(prefixes[i] / "drive_c/users");
            for (int other = 0; other < 4; ++other)
                for (int sub = 0; sub < 3; ++sub)
                    for (int file = 0; file < 8; ++file)
                        write(docs / ("Other Game " + std::to_string(other)) / ("folder " + std::to_string(sub)) /
                                  ("file" + std::to_string(file) + ".dat"),
                              "x");
            if (i % 2 == 0) {
                const fs::path saves = docs / "Football" / "save";
                fs::create_directories(saves);
                for (const fs::path& file : {sample.option, sample.ml, sample.bl, sample.edit})
                    fs::copy_file(file, saves / file.filename());
            }
        }
    }
    ~LauncherHome() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const LauncherHome& launcherHome() {
    static const LauncherHome home;
    return home;
}

void FolderSearchTwentyPrefixes(benchmark::State& state) {
    const LauncherHome& home = launcherHome();
    SearchPlaces places;
    places.home = QString::fromStdString(home.home.string());
    places.winePrefix = QString::fromStdString((home.root / "wineprefix").string());
    for (auto _ : state) {
        const FolderSearch found = findSaveFolders(places);
        if (found.folders.size() != 10)
            state.SkipWithError("the search missed a save folder");
    }
}

// The least the search can cost: the same folders walked bare, each entry told folder or not: the launchers'
// folders listed, and every prefix's users folder walked whole (its users, their Documents and all below).
void FolderSearchFloor(benchmark::State& state) {
    const LauncherHome& home = launcherHome();
    for (auto _ : state) {
        std::size_t folders = 0;
        for (const fs::path& launcher : home.launchers)
            for (const auto& entry : fs::directory_iterator(launcher))
                folders += entry.is_directory();
        for (const fs::path& users : home.users)
            for (const auto& entry : fs::recursive_directory_iterator(users))
                folders += entry.is_directory();
        benchmark::DoNotOptimize(folders);
    }
}

BENCHMARK(FolderSearchTwentyPrefixes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FolderSearchFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace velmora::bench
