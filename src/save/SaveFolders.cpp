#include "save/SaveFolders.h"

#include "core/file/RawFile.h"
#include "core/option/Baza_Option.h"
#include "save/LauncherConfigs.h"
#include "save/StoredSettings.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int deepestBelowDocuments = 4;
// A launcher's settings for one game, or Steam's list of libraries: a few kilobytes. A file far larger is not one.
constexpr std::uint64_t largestLauncherFile = std::uint64_t{1} << 20;

// A path's text, and whether it is exact: on Linux a name is any bytes, and one that is no UTF-8 has no exact
// text. Its odd bytes then show as \xNN, so that the player can find the folder to rename it.
struct PathText {
    QString text;
    bool exact = true;
};

PathText textOf(const fs::path& path) {
#ifdef _WIN32
    return {QString::fromStdWString(path.native()), true};
#else
    const std::string& bytes = path.native();
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = whole(QByteArrayView(bytes));
    if (!whole.hasError())
        return {text, true};
    text.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString piece = one(QByteArrayView(bytes.data() + i, static_cast<qsizetype>(length)));
            if (!one.hasError()) {
                text += piece;
                i += length;
                continue;
            }
        }
        text += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
        ++i;
    }
    return {text, false};
#endif
}

QString shownPath(const fs::path& path) {
    return QDir::toNativeSeparators(textOf(path).text);
}

// Whether a name ends in `suffix` (lower case ASCII), in either case.
template <class Char> bool endsWith(const std::basic_string<Char>& name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    const std::size_t start = name.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const auto c = name[start + i];
        if (c != static_cast<Char>(suffix[i]) && c != static_cast<Char>(suffix[i] - 'a' + 'A'))
            return false;
    }
    return true;
}

// A folder of a Windows user whose name says it holds documents: "Documents", "My Documents" and the localised
// names ("Moje dokumenty", "Eigene Dateien", "Mis documentos", ...).
bool looksLikeDocuments(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("doc")) || lower.contains(QLatin1String("dok")) ||
           lower == QLatin1String("eigene dateien");
}

// A regular file's size and when it was last written (ms since the epoch), found with one look at it (through a
// link); nothing for anything else.
struct FileFacts {
    std::uint64_t size = 0;
    qint64 written = 0;
};

std::optional<FileFacts> factsOf(const fs::path& file) {
#ifdef _WIN32
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const std::uint64_t size = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return FileFacts{size, std::chrono::duration_cast<std::chrono::milliseconds>(since).count()};
#else
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return std::nullopt;
    return FileFacts{static_cast<std::uint64_t>(facts.st_size),
                     qint64{facts.st_mtim.tv_sec} * 1000 + facts.st_mtim.tv_nsec / 1000000};
#endif
}

// What the search found so far, shared with the caller, who takes it at the deadline.
struct Found {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> stop = false; // asked for every entry: no lock
    FolderSearch search;

    bool stopped() const { return stop; }
};

// One walk over every place, on the search's thread.
class Walk {
public:
    using Place = std::function<void(Walk&)>;

    Walk(Found& found, fs::path home, std::uint64_t optionSize)
        : m_found(found)
        , m_home(std::move(home))
        , m_optionSize(optionSize) {}

    // Each place in turn, with its share of the time left; the places that ran out of their share go again in
    // another round with whatever time the others left (what they visited already is passed over quickly).
    void run(std::vector<Place> places, Clock::time_point deadline) {
        while (!places.empty()) {
            std::vector<Place> ranOut;
            for (std::size_t i = 0; i < places.size(); ++i) {
                const auto now = Clock::now();
                if (now >= deadline || m_found.stopped())
                    return;
                m_shareEnds = now + (deadline - now) / static_cast<long>(places.size() - i);
                m_ranOut = false;
                places[i](*this);
                if (m_ranOut)
                    ranOut.push_back(std::move(places[i]));
            }
            places = std::move(ranOut);
            ++m_round;
        }
    }

    // The save folders in and up to four levels below `folder`; how many were found. `folder` is taken as its own
    // real path when `real` says so (a folder listed in a real one, no link).
    int root(const fs::path& folder, const FolderOrigin& origin, bool real = false) {
        std::error_code error;
        const auto start = real ? std::optional(folder) : realPath(folder);
        if (!start || (!real && !fs::is_directory(*start, error)))
            return 0;
        int found = 0;
        std::vector<std::pair<fs::path, int>> pending{{*start, deepestBelowDocuments}};
        while (!pending.empty() && !timeUp()) {
            const auto [top, levels] = std::move(pending.back());
            pending.pop_back();
            found += walk(top, levels, origin, pending);
        }
        return found;
    }

    // The save folders in the Documents folders of every user of a Wine prefix (`folder`, or its pfx/ where Proton
    // keeps the prefix); how many were found.
    int prefix(const fs::path& folder, const FolderOrigin& origin) {
        std::error_code error;
        const fs::path prefix = fs::is_directory(folder / "pfx" / "drive_c", error) ? folder / "pfx" : folder;
        // Most folders of a crowded library are no prefix: one look tells, before the real path is worked out.
        if (!fs::is_directory(prefix / "drive_c" / "users", error))
            return 0;
        const auto users = realPath(prefix / "drive_c" / "users");
        // A prefix two places name (a launcher's settings and its default folder) is searched once a round.
        if (!users || (!m_prefixes.insert(users->native()).second && m_round == 0))
            return 0;
        int found = 0;
        eachEntryIn(*users, isFolder, [&](const fs::directory_entry& user) {
            const bool realUser = !isLink(user);
            eachEntryIn(user.path(), isFolder, [&](const fs::directory_entry& documents) {
                if (looksLikeDocuments(textOf(documents.path().filename()).text))
                    found += root(documents.path(), origin, realUser && !isLink(documents));
            });
        });
        return found;
    }

    // Each folder in `folder`, as long as the place's share lasts.
    void eachFolderIn(const fs::path& folder, const std::function<void(const fs::path&)>& visit) {
        eachEntryIn(folder, isFolder, [&](const fs::directory_entry& entry) { visit(entry.path()); });
    }

    // Each file in `folder` whose name ends in `suffix`, whatever it is: a pipe or a device named so is refused
    // when read.
    void eachFileIn(const fs::path& folder, std::string_view suffix,
                    const std::function<void(const fs::path&)>& visit) {
        eachEntryIn(
            folder,
            [suffix](const fs::directory_entry& entry) {
                return !isFolder(entry) && endsWith(entry.path().filename().native(), suffix);
            },
            [&](const fs::directory_entry& entry) { visit(entry.path()); });
    }

    // The real path of `path` (links resolved), or nothing when it does not exist. Remembered: below a folder whose
    // real path is known, a name that is no link costs one look instead of resolving every name of the path again.
    std::optional<fs::path> realPath(const fs::path& path) {
        const fs::path clean = path.lexically_normal();
        if (const auto known = m_realPaths.find(clean.native()); known != m_realPaths.end())
            return known->second;
        std::optional<fs::path> real;
        std::error_code error;
        const fs::path parent = clean.parent_path();
        const bool up = std::any_of(clean.begin(), clean.end(), [](const fs::path& name) { return name == ".."; });
        if (clean.filename().empty() || parent == clean || up) {
            // A root, a path that ends in a separator, or one that goes up: resolved whole.
            if (fs::path whole = fs::canonical(clean, error); !error)
                real = std::move(whole);
        } else if (const auto realParent = realPath(parent)) {
            const auto status = fs::symlink_status(clean, error);
            if (!error && fs::is_symlink(status)) {
                if (fs::path target = fs::canonical(clean, error); !error)
                    real = std::move(target);
            } else if (!error && fs::exists(status)) {
                real = *realParent / clean.filename();
            }
        }
        m_realPaths.emplace(clean.native(), real);
        return real;
    }

    // A launcher's file, read whole within its bound; one that cannot be read is noted as skipped, unless it is
    // missing and `mayBeMissing`.
    std::optional<QByteArray> launcherFile(const fs::path& file, bool mayBeMissing = false) {
        std::error_code error;
        if (mayBeMissing && !fs::exists(file, error))
            return std::nullopt;
        const PathText path = textOf(file);
        if (!path.exact)
            return std::nullopt;
        auto read = readWholeFile(path.text, largestLauncherFile);
        if (!read) {
            skip(file, read.problem().reason);
            return std::nullopt;
        }
        return *std::move(read);
    }

    void skip(const fs::path& file, const QString& reason) {
        const std::lock_guard guard(m_found.lock);
        m_found.search.skipped.push_back({shownPath(file), reason});
    }

    // A prefix as a launcher wrote it: "~/" is the home; a relative path names nothing.
    [[nodiscard]] std::optional<fs::path> prefixPath(const QString& written) const {
        if (written.startsWith(QLatin1String("~/")) && !m_home.empty())
            return m_home / toPath(written.mid(2));
        if (!QDir::isAbsolutePath(written))
            return std::nullopt;
        return toPath(written);
    }

    // Names the last `count` folders found (a Steam game's name is read only once a folder of it is found).
    void nameLast(int count, const QString& name) {
        const std::lock_guard guard(m_found.lock);
        auto& folders = m_found.search.folders;
        for (auto folder = folders.end() - std::min<std::ptrdiff_t>(count, std::ssize(folders));
             folder != folders.end(); ++folder)
            folder->origin.name = name;
    }

    // Notes a folder the player added, which holds no save folder the search could find, so that the player sees
    // it and can remove it.
    void addEmpty(const QString& folder, const QString& problem) {
        FoundFolder empty;
        empty.path = folder;
        empty.origin = {FolderOrigin::Kind::Added, folder, {}};
        empty.problem = problem;
        const std::lock_guard guard(m_found.lock);
        m_found.search.folders.push_back(empty);
    }

    [[nodiscard]] const fs::path& home() const { return m_home; }

private:
    struct Contents {
        bool option = false;
        QString optionProblem;
        int league = 0;
        int legend = 0;
        bool edit = false;
        qint64 newest = 0; // ms since the epoch
    };

    static bool isFolder(const fs::directory_entry& entry) {
        std::error_code ignored;
        return entry.is_directory(ignored);
    }
    static bool isLink(const fs::directory_entry& entry) {
        std::error_code ignored;
        return entry.is_symlink(ignored);
    }

    void eachEntryIn(const fs::path& folder, const std::function<bool(const fs::directory_entry&)>& wanted,
                     const std::function<void(const fs::directory_entry&)>& visit) {
        // A later round goes on where the last one ran out: at the entry it was in, whose walk may have been cut
        // short (what of it was walked is passed over quickly), without looking into those before it again.
        auto& resumeAt = m_resumeAt[folder.native()];
        const std::size_t skip = resumeAt;
        std::size_t index = 0;
        std::error_code error;
        fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entries != fs::directory_iterator(); entries.increment(error), ++index) {
            if (index < skip)
                continue;
            if (timeUp()) {
                resumeAt = index > 0 ? index - 1 : 0;
                return;
            }
            if (wanted(*entries))
                visit(*entries);
        }
        resumeAt = 0;
    }

    bool timeUp() {
        if (Clock::now() < m_shareEnds && !m_found.stopped())
            return false;
        m_ranOut = true;
        return true;
    }

    // `top` and the folders below it, `levels` deep, walked as a bare walk does (each folder opened beside its
    // parent): the first visit of a folder looks at its .bin files. A folder reached through a link is left in
    // `links` under its real path, so that every folder is known by its real path and a loop ends.
    int walk(const fs::path& top, int levels, const FolderOrigin& origin,
             std::vector<std::pair<fs::path, int>>& links) {
        // Later rounds pass through the folders visited before, to reach those the first round had no time for.
        const auto enter = [this](const fs::path& folder) {
            const bool first = m_visited.insert(folder.native()).second;
            return std::pair{first, first || m_round > 0};
        };
        const auto [topFirst, topEntered] = enter(top);
        if (!topEntered)
            return 0;
        struct Open {
            fs::path folder;
            bool first;
            Contents contents;
        };
        std::vector<Open> open{{top, topFirst, {}}};
        int found = 0;
        const auto close = [&] {
            if (open.back().first && open.back().contents.option) {
                add(open.back().folder, open.back().contents, origin);
                ++found;
            }
            open.pop_back();
        };
        bool nextFirst = false; // the first visit of the folder the walk goes down into next
        std::error_code error;
        fs::recursive_directory_iterator entries(top, fs::directory_options::skip_permission_denied, error);
        for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
            if (timeUp()) {
                // The folders the walk was in are not looked at: a later round looks at them whole.
                for (const Open& partly : open)
                    if (partly.first)
                        m_visited.erase(partly.folder.native());
                return found;
            }
            const fs::directory_entry& entry = *entries;
            const auto depth = static_cast<std::size_t>(entries.depth());
            while (open.size() > depth + 1)
                close();
            if (open.size() < depth + 1)
                open.push_back({entry.path().parent_path(), nextFirst, {}});
            if (isFolder(entry)) {
                const bool deeper = static_cast<int>(depth) + 1 <= levels;
                if (isLink(entry)) {
                    if (deeper)
                        if (const auto real = realPath(entry.path()))
                            links.emplace_back(*real, levels - static_cast<int>(depth) - 1);
                    continue; // links are not followed here
                }
                const auto [first, entered] = deeper ? enter(entry.path()) : std::pair{false, false};
                if (entered)
                    nextFirst = first;
                else
                    entries.disable_recursion_pending();
            } else if (open.back().first && endsWith(entry.path().filename().native(), ".bin")) {
                look(entry, open.back().contents);
            }
        }
        while (!open.empty())
            close();
        return found;
    }

    // One .bin file of a folder.
    void look(const fs::directory_entry& entry, Contents& contents) {
        const auto facts = factsOf(entry.path());
        if (!facts)
            return;
        const QString name = textOf(entry.path().filename()).text.toUpper();
        if (name == QLatin1String("OPTION.BIN")) {
            if (facts->size < m_optionSize)
                return;
            contents.option = true;
            try {
                const RawFile file(entry.path(), RawFile::Mode::Read, largestSaveFile);
            } catch (const std::system_error& refused) {
                contents.optionProblem =
                    QCoreApplication::translate("velmora::SaveFolders", "its OPTION.bin cannot be read: %1")
                        .arg(reasonText(refused.code()));
            }
        } else if (name == QLatin1String("EDIT.BIN")) {
            contents.edit = true;
        } else if (name.startsWith(QLatin1String("ML"))) {
            ++contents.league;
        } else if (name.startsWith(QLatin1String("BL"))) {
            ++contents.legend;
        }
        contents.newest = std::max(contents.newest, facts->written);
    }

    void add(const fs::path& folder, const Contents& contents, const FolderOrigin& origin) {
        const PathText path = textOf(folder);
        FoundFolder found;
        found.path = QDir::toNativeSeparators(path.text);
        found.leagueSaves = contents.league;
        found.legendSaves = contents.legend;
        found.editData = contents.edit;
        found.newest = QDateTime::fromMSecsSinceEpoch(contents.newest);
        found.origin = origin;
        found.problem = !path.exact ? QCoreApplication::translate(
                                          "velmora::SaveFolders",
                                          "a name in its path is not UTF-8 text (its odd bytes show as \\x): rename "
                                          "that folder to open it here")
                                    : contents.optionProblem;
        const std::lock_guard guard(m_found.lock);
        m_found.search.folders.push_back(std::move(found));
    }

    Found& m_found;
    fs::path m_home;
    std::uint64_t m_optionSize;
    Clock::time_point m_shareEnds;
    bool m_ranOut = false;
    int m_round = 0;
    std::set<fs::path::string_type> m_visited;
    std::map<fs::path::string_type, std::size_t> m_resumeAt; // by folder: the entry a later round starts at
    std::map<fs::path::string_type, std::optional<fs::path>> m_realPaths;
    std::set<fs::path::string_type> m_prefixes; // the users/ folders of the prefixes searched
};

using Kind = FolderOrigin::Kind;

// Steam's libraries (the installation's own and those its libraryfolders.vdf lists) and each game's Proton
// prefix in them.
// `libraries` says which installation walks each library: ~/.steam/steam is a link to another installation, and a
// library may be listed by two; an installation that goes again in a later round walks its own again.
void searchSteam(Walk& walk, const fs::path& steam, const QString& via, std::map<fs::path, fs::path>& libraries) {
    std::vector<fs::path> listed{steam};
    if (const auto list = walk.launcherFile(steam / "steamapps" / "libraryfolders.vdf", true))
        for (const QString& library : steamLibraryPaths(*list))
            listed.push_back(toPath(library));
    for (const fs::path& library : listed) {
        std::error_code error;
        const fs::path real = fs::canonical(library, error);
        if (error || libraries.try_emplace(real, steam).first->second != steam)
            continue;
        walk.eachFolderIn(real / "steamapps" / "compatdata", [&](const fs::path& game) {
            const QString number = textOf(game.filename()).text;
            if (const int found = walk.prefix(game, {Kind::Steam, number, via}); found > 0) {
                const auto manifest = walk.launcherFile(
                    real / "steamapps" / toPath(QStringLiteral("appmanifest_%1.acf").arg(number)), true);
                if (const QString name = manifest ? steamGameName(*manifest) : QString(); !name.isEmpty())
                    walk.nameLast(found, name);
            }
        });
    }
}

// The prefixes a launcher's settings name, one file per game (Heroic's .json, Lutris' .yml).
void searchConfigured(Walk& walk, const fs::path& folder, std::string_view suffix, Kind kind, const QString& via) {
    walk.eachFileIn(folder, suffix, [&](const fs::path& file) {
        const auto bytes = walk.launcherFile(file);
        if (!bytes)
            return;
        const QString name = textOf(file.filename()).text;
        const auto prefixes = kind == Kind::Heroic ? heroicPrefixes(*bytes) : lutrisPrefix(*bytes, name);
        if (!prefixes) {
            walk.skip(file, prefixes.problem().reason);
            return;
        }
        for (const ConfiguredPrefix& configured : *prefixes)
            if (const auto prefix = walk.prefixPath(configured.prefix)) {
                // Heroic names a game's prefix folder after the game; its settings name it by a store's code.
                const QString game = kind == Kind::Heroic ? textOf(prefix->filename()).text : configured.game;
                walk.prefix(*prefix, {kind, game.isEmpty() ? configured.game : game, via});
            }
    });
}

// Every place to look, in order: the home's Documents first, then the added folders, then each launcher's.
std::vector<Walk::Place> placesToSearch(const SearchPlaces& places) {
    std::vector<Walk::Place> found;
    QStringList documents = places.documents;
    if (!places.home.isEmpty())
        documents << places.home + QStringLiteral("/Documents");
    for (const QString& folder : documents)
        found.emplace_back([folder = toPath(folder)](Walk& walk) { walk.root(folder, {Kind::Documents, {}, {}}); });
    for (const QString& added : places.added)
        found.emplace_back([added](Walk& walk) {
            const fs::path folder = toPath(added);
            std::error_code error;
            if (!fs::is_directory(folder, error)) {
                walk.addEmpty(added,
                              QCoreApplication::translate("velmora::SaveFolders", "it is not a folder, or it is gone"));
                return;
            }
            const FolderOrigin origin{Kind::Added, added, {}};
            const bool prefix =
                fs::is_directory(folder / "drive_c", error) || fs::is_directory(folder / "pfx" / "drive_c", error);
            if ((prefix ? walk.prefix(folder, origin) : walk.root(folder, origin)) == 0)
                walk.addEmpty(added,
                              QCoreApplication::translate("velmora::SaveFolders", "no save folder was found in it"));
        });
    if (!places.winePrefix.isEmpty())
        found.emplace_back([prefix = places.winePrefix](Walk& walk) {
            walk.prefix(toPath(prefix), {Kind::Wine, QDir::toNativeSeparators(prefix), {}});
        });
    if (places.home.isEmpty())
        return found;

    const fs::path home = toPath(places.home);
    const QString flatpak = QStringLiteral("Flatpak"), snap = QStringLiteral("Snap");
    found.emplace_back([](Walk& walk) {
        walk.prefix(walk.home() / ".wine", {Kind::Wine, QStringLiteral("~/.wine"), {}});
    });

    const std::vector<std::pair<fs::path, QString>> steams{
        {home / ".local/share/Steam", {}},
        {home / ".steam/steam", {}},
        {home / ".steam/debian-installation", {}},
        {home / ".var/app/com.valvesoftware.Steam/.local/share/Steam", flatpak},
        {home / "snap/steam/common/.local/share/Steam", snap},
        {home / "snap/steam/common/.steam/steam", snap},
        {home / "snap/steam/common/.steam/root", snap},
    };
    auto libraries = std::make_shared<std::map<fs::path, fs::path>>();
    for (const auto& [steam, via] : steams)
        found.emplace_back(
            [steam = steam, via = via, libraries](Walk& walk) { searchSteam(walk, steam, via, *libraries); });

    const fs::path heroicFlatpak = home / ".var/app/com.heroicgameslauncher.hgl/config/heroic";
    for (const auto& [config, via] : {std::pair{home / ".config/heroic", QString()}, std::pair{heroicFlatpak, flatpak}})
        found.emplace_back([config = config / "GamesConfig", via = via](Walk& walk) {
            searchConfigured(walk, config, ".json", Kind::Heroic, via);
        });
    found.emplace_back([](Walk& walk) {
        walk.eachFolderIn(walk.home() / "Games/Heroic/Prefixes/default", [&](const fs::path& game) {
            walk.prefix(game, {Kind::Heroic, textOf(game.filename()).text, {}});
        });
    });

    const fs::path lutrisFlatpak = home / ".var/app/net.lutris.Lutris";
    for (const auto& [games, via] :
         {std::pair{home / ".config/lutris/games", QString()}, std::pair{home / ".local/share/lutris/games", QString()},
          std::pair{lutrisFlatpak / "config/lutris/games", flatpak},
          std::pair{lutrisFlatpak / "data/lutris/games", flatpak}})
        found.emplace_back(
            [games = games, via = via](Walk& walk) { searchConfigured(walk, games, ".yml", Kind::Lutris, via); });
    // Where Lutris puts a game's prefix unless told otherwise.
    found.emplace_back([](Walk& walk) {
        walk.eachFolderIn(walk.home() / "Games", [&](const fs::path& game) {
            walk.prefix(game, {Kind::Lutris, textOf(game.filename()).text, {}});
        });
    });

    for (const auto& [bottles, via] :
         {std::pair{home / ".local/share/bottles/bottles", QString()},
          std::pair{home / ".var/app/com.usebottles.bottles/data/bottles/bottles", flatpak}})
        found.emplace_back([bottles = bottles, via = via](Walk& walk) {
            walk.eachFolderIn(bottles, [&](const fs::path& bottle) {
                const auto settings = walk.launcherFile(bottle / "bottle.yml", true);
                if (!settings)
                    return; // no bottle
                const QString name = bottleName(*settings);
                walk.prefix(bottle, {Kind::Bottles, name.isEmpty() ? textOf(bottle.filename()).text : name, via});
            });
        });
    return found;
}

} // namespace

SearchPlaces placesOfThisUser() {
    SearchPlaces places;
    places.home = QDir::homePath();
    places.documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    places.winePrefix = qEnvironmentVariable("WINEPREFIX");
    places.added = addedFoldersFrom(readStoredSetting(Setting::AddedFolders));
    return places;
}

FolderSearch findSaveFolders(const SearchPlaces& places, std::chrono::milliseconds deadline) {
    const auto found = std::make_shared<Found>();
    const auto optionSize = static_cast<std::uint64_t>(Baza_Option().fileSizeNeeded());
    const auto ends = Clock::now() + deadline;
    std::thread([found, places, optionSize, ends] {
        Walk walk(*found, places.home.isEmpty() ? fs::path() : toPath(places.home), optionSize);
        walk.run(placesToSearch(places), ends);
        const std::lock_guard guard(found->lock);
        found->done = true;
        found->finished.notify_all();
    }).detach();
    FolderSearch search;
    {
        std::unique_lock guard(found->lock);
        found->finished.wait_until(guard, ends, [&] { return found->done; });
        found->stop = true;
        search = found->search;
    }
    std::stable_sort(search.folders.begin(), search.folders.end(), [](const FoundFolder& a, const FoundFolder& b) {
        if (a.problem.isEmpty() != b.problem.isEmpty())
            return a.problem.isEmpty();
        const bool aHolds = a.leagueSaves + a.legendSaves > 0, bHolds = b.leagueSaves + b.legendSaves > 0;
        if (aHolds != bHolds)
            return aHolds;
        return a.newest > b.newest;
    });
    return search;
}

QStringList savesIn(const QString& folder, const QString& prefix, int limit) {
    QStringList saves;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return saves;
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        const QString name = file.fileName();
        if (file.isFile() && name.startsWith(prefix, Qt::CaseInsensitive) &&
            name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
            saves << QDir::toNativeSeparators(file.filePath());
        if (saves.size() == limit)
            break;
    }
    return saves;
}

QStringList addedFoldersFrom(const QString& stored) {
    QStringList folders;
    for (const QJsonValue& folder : QJsonDocument::fromJson(stored.toUtf8()).array())
        if (folder.isString() && !folder.toString().isEmpty())
            folders << folder.toString();
    return folders;
}

QString storedAddedFolders(const QStringList& folders) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(folders)).toJson(QJsonDocument::Compact));
}

} // namespace velmora
