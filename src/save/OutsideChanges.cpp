#include "save/OutsideChanges.h"

#include "save/SaveDocument.h"
#include "save/common/WholeFile.h"

#include <QFileInfo>

namespace velmora {

namespace {

// Long enough for a writer's burst (a temporary, its rename) to end, short enough to tell within two seconds.
constexpr int settleMs = 300;
// A writer that never pauses for settleMs (a sync writing every few hundred milliseconds) is told by then.
constexpr int longestWaitMs = 1500;

} // namespace

DiskState diskStateOf(const SaveIdentity& identity) {
    QFileInfo info(identity.path);
    info.setCaching(false);
    DiskState state;
    if (!info.exists() && !info.isSymLink()) {
        state.status = DiskState::Status::Gone;
        return state;
    }
    state.modified = info.lastModified();
    state.size = info.size();
    if (!info.isFile()) {
        state.status = DiskState::Status::NotAFile;
        return state;
    }
    if (static_cast<std::uint64_t>(info.size()) > largestSaveFile) {
        state.status = DiskState::Status::TooLarge;
        return state;
    }
    if (info.size() != identity.size) {
        state.status = DiskState::Status::Rewritten;
        return state;
    }
    const auto bytes = readWholeFile(identity.path, largestSaveFile);
    if (!bytes) {
        state.status = DiskState::Status::Unreadable;
        state.reason = bytes.problem().reason;
        return state;
    }
    state.status = identity.holds(identity.path, *bytes) ? DiskState::Status::Same : DiskState::Status::Rewritten;
    return state;
}

OutsideChanges::OutsideChanges(const SaveDocument& document, QObject* parent)
    : QObject(parent)
    , m_document(document) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(longestWaitMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_deadline.stop(); // the burst is over
        m_inBurst = false;
        check();
    });
    connect(&m_deadline, &QTimer::timeout, this, &OutsideChanges::check);
    const auto soon = [this] {
        // A file replaced by a rename drops out of the watch: it is watched again under its name.
        watch();
        if (m_paused)
            return;
        m_settle.start();
        // Told once early in a burst, then when it settles: not again and again while a sync keeps writing.
        if (!m_inBurst) {
            m_inBurst = true;
            m_deadline.start();
        }
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, soon);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, soon);
}

OutsideChanges::Stamp OutsideChanges::stampNow() const {
    QFileInfo info(m_path);
    info.setCaching(false);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

void OutsideChanges::watch() {
    if (m_path.isEmpty())
        return;
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

void OutsideChanges::follow() {
    const QString path = m_document.openedPath();
    if (path != m_path) {
        if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
            m_watcher.removePaths(watched);
        m_path = path;
    }
    m_paused = false;
    m_settle.stop();
    m_deadline.stop();
    m_inBurst = false;
    m_seen = stampNow();
    m_reported = DiskState::Status::Same;
    watch();
}

void OutsideChanges::check() {
    if (m_paused || m_path.isEmpty() || m_path != m_document.openedPath())
        return;
    const Stamp now = stampNow();
    if (now == m_seen)
        return;
    m_seen = now;
    const DiskState state = diskStateOf(m_document.identity());
    // A file written again with the same bytes (a touch, a sync that changed nothing) is no change; a second
    // rewrite is, even when the first was reported.
    if (state.status == m_reported && state.status != DiskState::Status::Rewritten)
        return;
    m_reported = state.status;
    Q_EMIT changed(state);
}

void OutsideChanges::pause() {
    m_paused = true;
    m_settle.stop();
    m_deadline.stop();
    m_inBurst = false;
}

void OutsideChanges::resume() {
    if (m_document.openedPath() != m_path) {
        follow();
        return;
    }
    // What the file holds is looked at closely once: a Save that wrote it leaves it the document's own, one
    // that did not leaves whatever another program wrote meanwhile to be told.
    m_paused = false;
    m_seen = Stamp{};
    m_seen.size = -2;
    check();
}

} // namespace velmora
