#pragma once

#include "save/SaveIdentity.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velmora {

class SaveDocument;

// What the file a document was read from or saved into holds now, beside what the document knows of it.
struct DiskState {
    enum class Status {
        Same,       // the bytes the document read or wrote
        Rewritten,  // other bytes: another program wrote it
        Gone,       // deleted or moved away
        NotAFile,   // a folder, a pipe or a device stands there now: nothing is read from it
        TooLarge,   // far larger than a save: nothing is read from it
        Unreadable, // the system would not read it; `reason` says why
    };
    Status status = Status::Same;
    QDateTime modified; // the file's time, when it has one
    qint64 size = 0;
    QString reason;
};

// Looks at the file `identity` names, without reading more than a save's size, and never a pipe or a device.
DiskState diskStateOf(const SaveIdentity& identity);

// Follows the file of an open document for as long as the document is open, across its Saves: a file-system
// watcher on the file and its folder, and a look at the file whenever check() is called (the window calls it when
// it becomes active again: watchers miss changes on some file systems and under Wine). Nothing polls. A change is
// reported a moment after the last write of a burst, and within a second and a half of its first write while
// another program keeps writing (a sync writing every few hundred milliseconds), then once more when the writes
// settle; the same state is not reported again.
class OutsideChanges : public QObject {
    Q_OBJECT
public:
    explicit OutsideChanges(const SaveDocument& document, QObject* parent = nullptr);

    // What the document's file holds now is the document's own (after an open, a Save or a carry-over): follows
    // it from here.
    void follow();
    // Looks at the file now; reports a change since the last look.
    void check();
    // While paused (a Save of this program runs), changes are not looked at; resume() follows the file again.
    void pause();
    void resume();

Q_SIGNALS:
    // The file differs from what the document knows of it, or is back to it (Same).
    void changed(const velmora::DiskState& state);

private:
    // What the file system says of the file, cheaply: when it differs, the file is looked at closely.
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime metadataChanged;
        bool operator==(const Stamp&) const = default;
    };
    [[nodiscard]] Stamp stampNow() const;
    void watch();

    const SaveDocument& m_document;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;   // a moment after the last event of a burst of writes
    QTimer m_deadline; // the latest moment after the first event of a burst: a stream of writes is told early
    bool m_inBurst = false;
    QString m_path;
    Stamp m_seen;
    DiskState::Status m_reported = DiskState::Status::Same;
    bool m_paused = false;
};

} // namespace velmora
