/*
 * Carries out one Save of a loaded record and has an external checksum tool stamp the result. run
 * stops when nothing is loaded, backs the save up through BackupStore, writes the record to the
 * save path, and copies the written file into the work folder under the kind's work file name. It
 * then calls stampingRun several times; each call writes the hand-over file naming the save,
 * starts the tool and copies the stamped work file back over the save. The locations are copied at
 * construction, while the Platform and BackupStore are held by reference and must outlive the
 * command; every failure reaches the user through fail.
 */
#include "checksum/SaveCommand.h"

#include "checksum/BackupStore.h"
#include "platform/Platform.h"
#include "shell/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <system_error>

namespace velmora {

namespace {

// This file is written into the work folder and its bare name is also passed to the tool, which
// runTool is given the work folder for.
const QString handOverFile = QStringLiteral("Checksum.txt");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Replaces `target` as a whole: a temporary file beside it is renamed over it, so a crash or a full disk
// never leaves it half-written. A symbolic link stays a link; its target is replaced.
QString replaceFile(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    // canonicalFilePath is empty for a missing file, so the given path is used then. For an
    // existing link it names the link's target, and writing there is what keeps the link itself in
    // place.
    QSaveFile file(info.exists() ? info.canonicalFilePath() : target);
    // A short write counts as a failure too. Without commit, QSaveFile drops its temporary file
    // and the target keeps its old contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

QString readFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    // readAll reports no error of its own, so a failed read shows only through error().
    if (file.error() != QFile::NoError)
        return file.errorString();
    return {};
}

// Only called for a run that did not end cleanly, so Finished here means a nonzero exit code. The
// timeout is shown in whole seconds: 30000 ms reads as 30, and 1500 ms as 1.
QString describe(const ToolRun& run, const QString& toolPath, int timeoutMs) {
    switch (run.outcome) {
    case ToolRun::Outcome::NotStarted:
        return QStringLiteral("the checksum tool %1 could not be started (%2)").arg(native(toolPath), run.errorText);
    case ToolRun::Outcome::TimedOut:
        return QStringLiteral("the checksum tool did not finish within %1 seconds").arg(timeoutMs / 1000);
    case ToolRun::Outcome::Crashed:
        return QStringLiteral("the checksum tool crashed");
    case ToolRun::Outcome::Finished:
        break;
    }
    return QStringLiteral("the checksum tool failed (exit status %1): %2").arg(run.exitCode).arg(run.errorText);
}

} // namespace

SaveCommand::SaveCommand(Platform& platform, QWidget* owner, const SaveLocations& locations, BackupStore& backups)
    : m_platform(platform)
    , m_owner(owner)
    , m_locations(locations)
    , m_backups(backups) {}

void SaveCommand::fail(const QString& text) {
    m_platform.showMessage(m_owner, text, MessageIcon::Critical);
}

void SaveCommand::run(const SaveKind& kind, const QString& savePath) {
    const QString shown = native(savePath);
    // Stops before the backup, so nothing on disk is touched when the record was never opened.
    if (!kind.loaded()) {
        fail(QStringLiteral("Nothing to save: no %1 has been opened.\n%2 was not changed.")
                 .arg(kind.description, shown));
        return;
    }
    // The backup comes first. A failure here leaves the save as it was, and every later failure
    // message can point to the backup folder.
    if (const QString error = m_backups.backUpOnce(savePath, m_locations.backupFolder); !error.isEmpty()) {
        fail(QStringLiteral("Cannot back up %1: %2.\nNothing was written.").arg(shown, error));
        return;
    }
    try {
        // A std::system_error from write is reported together with the backup folder, which holds
        // the file as it was before this call.
        kind.write(toPath(savePath));
    } catch (const std::system_error& error) {
        fail(QStringLiteral("Cannot write %1: %2.\nA copy of the file as it was is in %3.")
                 .arg(shown, QString::fromLocal8Bit(error.code().message().c_str()), native(m_locations.backupFolder)));
        return;
    }

    // Used by every failure from here on, when the record is written but not stamped; %1 is the
    // save and %2 the reason.
    const QString unstamped = QStringLiteral("%1 was saved but is not stamped: %2.");
    if (!QDir().mkpath(m_locations.workFolder)) {
        fail(unstamped.arg(shown,
                           QStringLiteral("cannot create the work folder %1").arg(native(m_locations.workFolder))));
        return;
    }
    const QString workFile = QDir(m_locations.workFolder).filePath(kind.workFileName);
    QByteArray saved;
    // The work file gets the save's bytes as just written. A read failure skips the copy and is
    // reported the same way as a failed copy.
    QString error = readFile(savePath, saved);
    if (error.isEmpty())
        error = replaceFile(workFile, saved);
    if (!error.isEmpty()) {
        fail(unstamped.arg(shown,
                           QStringLiteral("cannot copy it to the work file %1 (%2)").arg(native(workFile), error)));
        return;
    }

    // The confirmation waits for the first successful stamp, so an unstamped save is never
    // confirmed.
    if (error = stampingRun(savePath, workFile); !error.isEmpty()) {
        fail(unstamped.arg(shown, error));
        return;
    }
    m_platform.showMessage(m_owner, kind.confirmation, MessageIcon::None);
    // The tool is run again as the game's tools are; stamping is idempotent.
    for (int run = 1; run < stampingRuns; ++run) {
        if (error = stampingRun(savePath, workFile); !error.isEmpty()) {
            fail(QStringLiteral("%1: a later stamping run failed: %2.\nThe save keeps its earlier stamp.")
                     .arg(shown, error));
            return;
        }
    }
}

QString SaveCommand::stampingRun(const QString& savePath, const QString& workFile) {
    QFile handOver(QDir(m_locations.workFolder).filePath(handOverFile));
    // Truncate drops any longer earlier contents. The path is written in the local 8-bit encoding
    // followed by CRLF.
    if (!handOver.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        handOver.write(toLocal8BitPath(savePath) + "\r\n") < 0 || !handOver.flush())
        return QStringLiteral("cannot write %1 (%2)").arg(native(handOver.fileName()), handOver.errorString());
    // Closed before the tool starts, so the tool reads the complete file.
    handOver.close();

    // A missing or non-executable tool is reported by its path instead of as a failure to start.
    if (!QFileInfo(m_locations.toolPath).isExecutable())
        return QStringLiteral("the checksum tool %1 is missing").arg(native(m_locations.toolPath));
    const ToolRun run = m_platform.runTool(m_locations.toolPath, {QStringLiteral("&"), handOverFile},
                                           m_locations.workFolder, m_locations.toolTimeoutMs);
    // A clean run is Finished with exit code 0. Anything else becomes a message from describe and
    // leaves the save as the last copy-back made it.
    if (run.outcome != ToolRun::Outcome::Finished || run.exitCode != 0)
        return describe(run, m_locations.toolPath, m_locations.toolTimeoutMs);

    QByteArray stamped;
    // The tool stamps the work file in place, and its bytes then replace the save as a whole.
    QString error = readFile(workFile, stamped);
    if (error.isEmpty())
        error = replaceFile(savePath, stamped);
    if (!error.isEmpty())
        return QStringLiteral("cannot copy the stamped work file back (%1)").arg(error);
    return {};
}

} // namespace velmora
