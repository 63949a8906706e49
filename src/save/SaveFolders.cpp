#include "save/SaveFolders.h"

#include "core/option/Baza_Option.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

namespace {

constexpr int deepestBelowDocuments = 4;
// libraryfolders.vdf lists a few libraries; a file far larger is not Steam's.
constexpr qint64 largestLibraryList = 1 << 20;

// A folder of a Windows user whose name says it holds documents: "Documents", "My Documents" and the localised
// names ("Moje dokumenty", "Eigene Dateien", "Mis documentos", ...).
bool looksLikeDocuments(const QString& name) {
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("doc")) || lower.contains(QLatin1String("dok")) ||
           lower == QLatin1String("eigene dateien");
}

QStringList subfolders(const QString& folder) {
    QStringList found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        found << entry.filePath();
    return found;
}

// The Documents-like folders of every user of a Wine prefix.
QStringList prefixDocuments(const QString& prefix) {
    QStringList found;
    for (const QString& user : subfolders(prefix + QStringLiteral("/drive_c/users")))
        for (const QString& folder : subfolders(user))
            if (looksLikeDocuments(QFileInfo(folder).fileName()))
                found << folder;
    return found;
}

// The libraries one Steam installation knows: itself and the paths in steamapps/libraryfolders.vdf.
QStringList steamLibraries(const QString& steam) {
    QStringList libraries{steam};
    QFile list(steam + QStringLiteral("/steamapps/libraryfolders.vdf"));
    if (QFileInfo(list).isFile() && QFileInfo(list).size() <= largestLibraryList && list.open(QIODevice::ReadOnly)) {
        static const QRegularExpression path(QStringLiteral("\"path\"\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
        const QString text = QString::fromUtf8(list.readAll());
        for (auto match = path.globalMatch(text); match.hasNext();)
            libraries << match.next().captured(1).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return libraries;
}

// Every Documents folder worth searching, in the order given above.
QStringList documentsFolders(const SearchPlaces& places) {
    QStringList roots = places.documents;
    const QString home = places.home;
    if (!home.isEmpty())
        roots << home + QStringLiteral("/Documents");
    QStringList prefixes;
    if (!home.isEmpty())
        prefixes << home + QStringLiteral("/.wine");
    if (!places.winePrefix.isEmpty())
        prefixes << places.winePrefix;
    if (!home.isEmpty()) {
        prefixes << subfolders(home + QStringLiteral("/Games"));
        prefixes << subfolders(home + QStringLiteral("/.local/share/bottles/bottles"));
        QStringList libraries;
        for (const char* steam : {"/.local/share/Steam", "/.steam/steam", "/.steam/debian-installation",
                                  "/.var/app/com.valvesoftware.Steam/.local/share/Steam"})
            libraries << steamLibraries(home + QLatin1String(steam));
        for (const QString& library : libraries)
            for (const QString& game : subfolders(library + QStringLiteral("/steamapps/compatdata")))
                prefixes << game + QStringLiteral("/pfx");
    }
    for (const QString& prefix : prefixes)
        roots << prefixDocuments(prefix);
    return roots;
}

// What a folder holds, if it is a save folder.
std::optional<FoundFolder> saveFolderAt(const QString& folder, qint64 optionSize) {
    FoundFolder found;
    bool option = false;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName().toUpper();
        if (!name.endsWith(QLatin1String(".BIN")))
            continue;
        if (name == QLatin1String("OPTION.BIN"))
            option = file.size() >= optionSize;
        else if (name == QLatin1String("EDIT.BIN"))
            found.editData = true;
        else if (name.startsWith(QLatin1String("ML")))
            ++found.leagueSaves;
        else if (name.startsWith(QLatin1String("BL")))
            ++found.legendSaves;
        found.newest = std::max(found.newest, file.lastModified());
    }
    if (!option)
        return std::nullopt;
    found.path = QDir::toNativeSeparators(folder);
    return found;
}

} // namespace

FolderOrigin originOf(const QString& folder, const QString& home, const QString& winePrefix) {
    using Kind = FolderOrigin::Kind;
    static const QRegularExpression proton(QStringLiteral("/steamapps/compatdata/([^/]+)/pfx/drive_c/"));
    static const QRegularExpression bottle(QStringLiteral("/bottles/bottles/([^/]+)/drive_c/"));
    const QString path = QDir::fromNativeSeparators(folder) + QLatin1Char('/');
    const auto under = [&path](const QString& prefix) {
        return !prefix.isEmpty() && path.startsWith(QDir::fromNativeSeparators(prefix) + QStringLiteral("/drive_c/"));
    };
    if (const auto match = proton.match(path); match.hasMatch())
        return {Kind::Proton, match.captured(1)};
    if (const auto match = bottle.match(path); match.hasMatch())
        return {Kind::Bottles, match.captured(1)};
    if (!home.isEmpty() && under(home + QStringLiteral("/.wine")))
        return {Kind::Wine, QStringLiteral("~/.wine")};
    if (under(winePrefix))
        return {Kind::Wine, QDir::toNativeSeparators(winePrefix)};
    const QString games = QDir::fromNativeSeparators(home) + QStringLiteral("/Games/");
    if (!home.isEmpty() && path.startsWith(games) && path.indexOf(QStringLiteral("/drive_c/")) > games.size())
        return {Kind::Lutris, path.mid(games.size()).section(QLatin1Char('/'), 0, 0)};
    if (const qsizetype drive = path.indexOf(QStringLiteral("/drive_c/")); drive > 0)
        return {Kind::Prefix, QDir::toNativeSeparators(path.left(drive))};
    return {};
}

namespace {

// The search itself, on a thread of its own so that a hung disk holds only it; the caller takes what it has
// found by the deadline.
struct Search {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool stop = false;
    std::vector<FoundFolder> found;

    bool stopped() {
        const std::lock_guard guard(lock);
        return stop;
    }
    void walk(const SearchPlaces& places, qint64 optionSize) {
        QSet<QString> visited;
        const QString home = places.home.isEmpty() ? QString() : QFileInfo(places.home).canonicalFilePath();
        const QString winePrefix =
            places.winePrefix.isEmpty() ? QString() : QFileInfo(places.winePrefix).canonicalFilePath();
        for (const QString& root : documentsFolders(places)) {
            struct Pending {
                QString folder;
                int depth;
            };
            std::vector<Pending> pending{{root, 0}};
            while (!pending.empty() && !stopped()) {
                const Pending next = pending.back();
                pending.pop_back();
                const QString real = QFileInfo(next.folder).canonicalFilePath();
                if (real.isEmpty() || visited.contains(real) || !QFileInfo(real).isDir())
                    continue;
                visited.insert(real);
                if (auto folder = saveFolderAt(real, optionSize)) {
                    folder->origin = originOf(real, home, winePrefix);
                    const std::lock_guard guard(lock);
                    found.push_back(*folder);
                }
                if (next.depth < deepestBelowDocuments)
                    for (const QString& below : subfolders(real))
                        pending.push_back({below, next.depth + 1});
            }
        }
        const std::lock_guard guard(lock);
        done = true;
        finished.notify_all();
    }
};

} // namespace

SearchPlaces placesOfThisUser() {
    SearchPlaces places;
    places.home = QDir::homePath();
    places.documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    places.winePrefix = qEnvironmentVariable("WINEPREFIX");
    return places;
}

std::vector<FoundFolder> findSaveFolders(const SearchPlaces& places, std::chrono::milliseconds deadline) {
    const auto search = std::make_shared<Search>();
    const auto optionSize = static_cast<qint64>(Baza_Option().fileSizeNeeded());
    std::thread([search, places, optionSize] { search->walk(places, optionSize); }).detach();
    std::vector<FoundFolder> found;
    {
        std::unique_lock guard(search->lock);
        search->finished.wait_for(guard, deadline, [&] { return search->done; });
        search->stop = true;
        found = search->found;
    }
    std::sort(found.begin(), found.end(), [](const FoundFolder& a, const FoundFolder& b) {
        const bool aHolds = a.leagueSaves + a.legendSaves > 0, bHolds = b.leagueSaves + b.legendSaves > 0;
        if (aHolds != bHolds)
            return aHolds;
        return a.newest > b.newest;
    });
    return found;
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

} // namespace velmora
