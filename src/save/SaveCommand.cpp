/*
 * Saves an edited record into a save file without touching the save until a stamped copy is ready.
 * `run` takes the work-folder lock, rereads the save and checks it against the identity the tab
 * loaded, and backs it up. It then writes the save's bytes plus the record into a work file and
 * calls `stampingRun` `stampingRuns` times. Each run hands the user's path to the checksum tool
 * through the hand-over file, checks what the tool left, and replaces the save only when the bytes
 * differ. `m_written` and `m_checkStamps` are set once per `run` before the first stamping run,
 * and every stamping run reads them.
 */
#include "save/SaveCommand.h"

#include "core/file/RawFile.h"
#include "core/file/ReplaceFile.h"
#include "save/SaveIdentity.h"
#include "save/ToolProcess.h"
#include "save/WorkFolderLock.h"
#include "save/backups/BackupStore.h"
#include "save/common/TextCodec.h"
#include "save/common/WholeFile.h"
#include "tool/Stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>
#include <system_error>

namespace velmora {

namespace {

// Name of the hand-over file, kept in the work folder. Each stamping run truncates and rewrites
// it, and the tool gets it as its second argument, resolved against the work folder it runs in.
const QString handOverFile = QStringLiteral("Checksum.txt");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The system's wording of the error, decoded from the local 8-bit encoding that `what()` yields.
QString reasonOf(const std::system_error& error) {
    return QString::fromLocal8Bit(error.what());
}

// Turns a failed tool run into a reason. The timeout is shown in whole seconds by integer
// division: 90000 ms gives "90 seconds", and 1500 ms gives "1 seconds". `Finished` reaches the
// last message, used when the tool exited with a non-zero status.
QString describe(const ToolRun& run, const QString& toolPath, int timeoutMs) {
    switch (run.outcome) {
    case ToolRun::Outcome::NotStarted:
        return QCoreApplication::translate("velmora::SaveCommand", "the checksum tool %1 could not be started (%2)")
            .arg(native(toolPath), run.errorText);
    case ToolRun::Outcome::TimedOut:
        return QCoreApplication::translate("velmora::SaveCommand", "the checksum tool did not finish within %1 seconds")
            .arg(timeoutMs / 1000);
    case ToolRun::Outcome::Crashed:
        return QCoreApplication::translate("velmora::SaveCommand", "the checksum tool crashed");
    case ToolRun::Outcome::Finished:
        break;
    }
    return QCoreApplication::translate("velmora::SaveCommand", "the checksum tool failed (exit status %1): %2")
        .arg(run.exitCode)
        .arg(run.errorText);
}

} // namespace

// Reads at most `largestTool` bytes of the tool and searches them for `checksum::schemeMark`. A
// tool that is missing, unreadable or too large reads as not this program's own.
bool isOwnChecksumTool(const QString& toolPath) {
    constexpr std::uint64_t largestTool = 64 * 1024 * 1024; // the tool is a small program; anything larger is not it
    const auto tool = readWholeFile(toolPath, largestTool);
    const auto mark = checksum::schemeMark;
    return tool && tool->contains(QByteArrayView(mark.data(), static_cast<qsizetype>(mark.size())));
}

namespace {

// Whether the save at `canonical`, holding `bytes`, may be saved into.
Result<> maySaveInto(const SaveKind& kind, const QString& canonical, const QByteArray& bytes) {
    // Every refusal names the canonical path, so messages point at the file actually checked.
    const auto refused = [&canonical](const QString& reason) { return Problem{canonical, reason}; };
    // The checks run in a fixed order: length first, then whether this is the path the tab loaded,
    // then whether its bytes are still those loaded. Only the first failing check is reported.
    if (static_cast<std::uint64_t>(bytes.size()) < kind.sizeNeeded)
        return refused(
            QCoreApplication::translate("velmora::SaveCommand", "it holds %1 bytes, but a %2 holds at least %3 bytes")
                .arg(bytes.size())
                .arg(kind.description)
                .arg(kind.sizeNeeded));
    if (kind.loadedFile->path != canonical)
        return refused(QCoreApplication::translate("velmora::SaveCommand",
                                                   "it is not the file that was opened on this tab; open it first"));
    if (!kind.loadedFile->holds(canonical, bytes))
        return refused(QCoreApplication::translate(
            "velmora::SaveCommand", "another program has changed it since it was opened; open it again to edit "
                                    "what it holds now"));
    return {};
}

} // namespace

// Builds the user's message from the result. `Saved` gives empty text; every other result gives a
// line naming the file and a line saying what happened to it.
QString messageFor(const SaveOutcome& outcome) {
    using Result = SaveOutcome::Result;
    const QString& file = outcome.file;
    switch (outcome.result) {
    case Result::Saved:
        return {};
    case Result::NothingOpened:
        return QCoreApplication::translate("velmora::SaveCommand",
                                           "Nothing to save: no %1 has been opened.\n%2 was not changed.")
            .arg(outcome.description, file);
    case Result::NotWritten:
        return QCoreApplication::translate("velmora::SaveCommand", "Cannot save %1: %2.\nNothing was written.")
            .arg(file, outcome.reason);
    case Result::BackupFailed:
        return QCoreApplication::translate("velmora::SaveCommand", "Cannot back up %1: %2.\nNothing was written.")
            .arg(file, outcome.reason);
    case Result::NotChanged:
        return QCoreApplication::translate("velmora::SaveCommand", "Cannot save %1: %2.\nThe file was not changed.")
            .arg(file, outcome.reason);
    case Result::EarlierStamp:
        return QCoreApplication::translate("velmora::SaveCommand",
                                           "%1: a later stamping run failed: %2.\nThe save keeps its earlier stamp.")
            .arg(file, outcome.reason);
    case Result::Damaged:
        break;
    }
    // For `Damaged`, the text says where a pre-damage copy is. It covers three cases: no backup
    // path, a backup made by this Save, or one kept from the session's first Save (`backupMadeNow`
    // false).
    const QString copy =
        outcome.backup.isEmpty() ? QCoreApplication::translate("velmora::SaveCommand", "There is no backup of it.")
        : outcome.backupMadeNow
            ? QCoreApplication::translate("velmora::SaveCommand", "A copy of it as it was before this Save is %1.")
                  .arg(native(outcome.backup))
            : QCoreApplication::translate("velmora::SaveCommand",
                                          "A copy of it as it was before the first Save of this session is %1.")
                  .arg(native(outcome.backup));
    return QCoreApplication::translate("velmora::SaveCommand", "Cannot write %1: %2.\nThe file may be damaged. %3")
        .arg(file, outcome.reason, copy);
}

SaveCommand::SaveCommand(ToolRunner& tools, const SaveLocations& locations, BackupStore& backups)
    : m_tools(tools)
    , m_locations(locations)
    , m_backups(backups) {}

SaveOutcome SaveCommand::run(const SaveKind& kind, const QString& savePath) {
    using Result = SaveOutcome::Result;
    SaveOutcome outcome;
    outcome.file = native(savePath);
    outcome.description = kind.description;
    // Finishes the outcome and returns a copy of it. Fields set earlier, such as the backup path
    // and `savedBytes`, stay in what is returned.
    const auto end = [&outcome](Result result, const QString& reason = {}) {
        outcome.result = result;
        outcome.reason = reason;
        return outcome;
    };
    if (!kind.loaded())
        return end(Result::NothingOpened);
    // An empty canonical path means the file cannot be resolved, so nothing is locked or read. A
    // resolved path is what `maySaveInto` compares with the loaded identity's path.
    const QString canonical = QFileInfo(savePath).canonicalFilePath();
    if (canonical.isEmpty())
        return end(Result::NotWritten,
                   QCoreApplication::translate("velmora::SaveCommand", "the file does not exist (any more)"));
    // The work files and the hand-over are shared by every Save of this user: one at a time, from reading the
    // save to its last stamping run, so that no Save stamps or copies another's work file.
    const auto workFolderLock = WorkFolderLock::take(m_locations.workFolder, m_locations.workFolderWaitMs, onWaiting);
    if (!workFolderLock)
        return end(Result::NotWritten, workFolderLock.problem().reason);
    // The save is read after the lock is taken, so the bytes checked and backed up are those no
    // other Save of this user is stamping.
    const auto loaded = readLoadedSave(kind, canonical);
    if (!loaded)
        return end(Result::NotWritten, loaded.problem().reason);
    const QByteArray& original = *loaded;
    // The backup is taken from the same bytes just checked, before any work file exists. If it
    // fails, the run stops and nothing has been written.
    const auto backup = m_backups.backUpOnce(canonical, original, m_locations.backupFolder);
    if (!backup)
        return end(Result::BackupFailed, backup.problem().reason);
    outcome.backup = backup->path;
    outcome.backupMadeNow = backup->madeNow;
    const QString workFile = QDir(m_locations.workFolder).filePath(kind.workFileName);
    if (const auto prepared = prepareWorkCopy(kind, original, workFile); !prepared)
        return end(Result::NotWritten, prepared.problem().reason);

    // What the editor wrote: a tool that leaves the work file so has stamped nothing.
    const auto written = readWholeFile(workFile, largestSaveFile);
    if (!written)
        return end(Result::NotWritten,
                   QCoreApplication::translate("velmora::SaveCommand", "cannot read the work file %1 (%2)")
                       .arg(native(workFile), written.problem().reason));
    // Kept for `stampingRun`: a foreign tool that leaves the work file equal to this has stamped
    // nothing.
    m_written = *written;
    // Decided once per Save, so all six runs judge the tool the same way.
    m_checkStamps = isOwnChecksumTool(m_locations.toolPath);

    // `current` is what the save holds now. `stampingRun` updates it after each replace, and the
    // next run expects it on disk.
    QByteArray current = original;
    for (int run = 1; run <= stampingRuns; ++run) {
        if (onRun)
            onRun(run);
        // The work file is not rewritten between runs, so each run works on what the previous one
        // left there.
        if (const auto stamped = stampingRun(kind, savePath, canonical, workFile, current); !stamped) {
            const Failure& failure = stamped.problem();
            // A failure after a partial in-place write outranks all others: the save may be
            // neither the old nor the new bytes.
            if (failure.saveTouched)
                return end(Result::Damaged, failure.reason);
            // Example: run 3 fails after run 1 replaced the save. `stampedEarlier` is true,
            // `savedBytes` is the earlier stamp, and `current` differs from `original`, giving
            // `EarlierStamp`. A failing run 1 leaves `current` as `original` and gives
            // `NotChanged`.
            outcome.stampedEarlier = run > 1;
            if (outcome.stampedEarlier)
                outcome.savedBytes = current;
            return end(current != original ? Result::EarlierStamp : Result::NotChanged, failure.reason);
        }
        // The confirmation is reported once, after the first successful run, whether or not that
        // run replaced the save.
        if (run == 1 && onConfirmed)
            onConfirmed(kind.confirmation);
    }
    outcome.savedBytes = current;
    return end(Result::Saved);
}

// Reads at most `largestSaveFile` bytes. A read error is rephrased under the save's canonical
// path, and a readable save must still pass `maySaveInto` before its bytes are returned.
Result<QByteArray> SaveCommand::readLoadedSave(const SaveKind& kind, const QString& canonical) const {
    auto read = readWholeFile(canonical, largestSaveFile);
    if (!read)
        return Problem{
            canonical,
            QCoreApplication::translate("velmora::SaveCommand", "it cannot be read (%1)").arg(read.problem().reason)};
    if (const auto allowed = maySaveInto(kind, canonical, *read); !allowed)
        return allowed.problem();
    return read;
}

// The save's bytes must reach the work file before `kind.write`, so the record is written over a
// full copy of the save. Either step can throw `std::system_error`, and both are reported as the
// work file not being written.
Result<> SaveCommand::prepareWorkCopy(const SaveKind& kind, const QByteArray& original, const QString& workFile) const {
    // The record goes into a copy of the save; the save itself changes only when a stamped copy replaces it. The
    // work folder was made before its lock was taken.
    try {
        writeWholeFile(toPath(workFile), bytesOf(original));
        kind.write(toPath(workFile));
    } catch (const std::system_error& error) {
        return Problem{workFile,
                       QCoreApplication::translate("velmora::SaveCommand", "cannot write the work file %1 (%2)")
                           .arg(native(workFile), reasonText(error.code()))};
    }
    return {};
}

// Succeeds without touching the save when the tool's result equals `current`.
// `Failure::saveTouched` is set only when the replace itself reports a touched file.
Result<void, SaveCommand::Failure> SaveCommand::stampingRun(const SaveKind& kind, const QString& savePath,
                                                            const QString& canonical, const QString& workFile,
                                                            QByteArray& current) {
    QFile handOver(QDir(m_locations.workFolder).filePath(handOverFile));
    // The path goes in as the user named it, in the local 8-bit encoding and ended by CRLF. The
    // file is closed before the tool starts.
    if (!handOver.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        handOver.write(toLocal8BitPath(savePath) + "\r\n") < 0 || !handOver.flush())
        return Failure{QCoreApplication::translate("velmora::SaveCommand", "cannot write %1 (%2)")
                           .arg(native(handOver.fileName()), handOver.errorString())};
    handOver.close();

    // Checked on every run, so a tool removed between runs fails that run as missing rather than
    // as not started.
    if (!QFileInfo(m_locations.toolPath).isExecutable())
        return Failure{QCoreApplication::translate("velmora::SaveCommand", "the checksum tool %1 is missing")
                           .arg(native(m_locations.toolPath))};
    const ToolRun run = m_tools.run(m_locations.toolPath, {QStringLiteral("&"), handOverFile}, m_locations.workFolder,
                                    m_locations.toolTimeoutMs);
    // Only a normal finish with exit code 0 counts. Timeouts, crashes, start failures and non-zero
    // exits are all described by `describe`.
    if (run.outcome != ToolRun::Outcome::Finished || run.exitCode != 0)
        return Failure{describe(run, m_locations.toolPath, m_locations.toolTimeoutMs)};

    const auto read = readWholeFile(workFile, largestSaveFile);
    if (!read)
        return Failure{QCoreApplication::translate("velmora::SaveCommand", "cannot read the stamped work file %1 (%2)")
                           .arg(native(workFile), read.problem().reason)};
    const QByteArray& stamped = *read;
    // The stamped copy must keep the save's exact length, since it replaces the save whole.
    if (stamped.size() != current.size())
        return Failure{
            QCoreApplication::translate("velmora::SaveCommand",
                                        "the checksum tool left the work file %1 with %2 bytes instead of %3")
                .arg(native(workFile))
                .arg(stamped.size())
                .arg(current.size())};
    // This program's own tool must leave a stamp that `checksum::holdsRightStamp` accepts. A
    // foreign tool's stamp is not judged.
    if (m_checkStamps && !checksum::holdsRightStamp(bytesOf(stamped)))
        return Failure{QCoreApplication::translate("velmora::SaveCommand",
                                                   "the checksum tool wrote a wrong stamp into the work file %1")
                           .arg(native(workFile))};
    if (stamped == current)
        return {}; // nothing was edited, or a repeated run that stamped nothing new
    // This program's own tool is judged by its stamp; another tool only by whether it changed anything.
    if (!m_checkStamps && stamped == m_written)
        return Failure{QCoreApplication::translate("velmora::SaveCommand", "the checksum tool stamped nothing")};

    // The replace itself checks that what it replaces is what this Save read or last wrote: another program's
    // write, however late, stays.
    try {
        // The third argument is what the save must still hold for the replace to go ahead: the
        // bytes read, or those written by the last run.
        replaceFileContents(toPath(canonical), bytesOf(stamped), bytesOf(current));
    } catch (const ReplaceError& error) {
        // `ChangedMeanwhile` is reported as a plain failure with `saveTouched` false. Any other
        // refusal carries the error's own `fileTouched()`.
        if (error.code() == ReplaceRefusal::ChangedMeanwhile)
            return Failure{QCoreApplication::translate(
                "velmora::SaveCommand", "another program changed it while it was being saved, so the stamped result "
                                        "was not written")};
        return Failure{reasonOf(error), error.fileTouched()};
    }
    // Both updates follow a successful replace. The next run expects the new bytes, and the tab's
    // identity now names the stamped file, so a later Save's `holds` check accepts it.
    current = stamped;
    *kind.loadedFile = SaveIdentity::of(canonical, stamped);
    return {};
}

} // namespace velmora
