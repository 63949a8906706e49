#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace velmora::test {

// How a started program ended. A program that never started, crashed or outlived the wait has no exit status
// of its own: QProcess then still reports 0, which would pass for success. Those end as -1 with the reason.
struct ProcessEnd {
    int exitCode = -1;
    QString problem; // empty when the program ran to its end
};

// Starts the program `process` names. Under Wine a start now and then fails at once, most often with several
// starting together ("Internal error"): it is tried again, as a person starts a program again.
inline void startProgram(QProcess& process) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        process.start();
        if (process.waitForStarted(30000) || process.error() != QProcess::FailedToStart)
            return;
    }
}

inline void startProgram(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProgram(program);
    process.setArguments(arguments);
    startProgram(process);
}

inline ProcessEnd waitForEnd(QProcess& process, int waitMs) {
    // waitForFinished can return before the end (an interrupted wait): only the process state says it ended.
    const QDeadlineTimer deadline(waitMs);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
        return {
            -1,
            QStringLiteral("%1 was still running after %2 s and was killed").arg(process.program()).arg(waitMs / 1000)};
    }
    if (process.error() == QProcess::FailedToStart)
        return {-1, QStringLiteral("%1 did not start: %2").arg(process.program(), process.errorString())};
    if (process.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("%1 crashed: %2").arg(process.program(), process.errorString())};
    return {process.exitCode(), {}};
}

} // namespace velmora::test
