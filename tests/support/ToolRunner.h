/*
 * Runs the checksum tool that the build places in a CRC folder beside the test programs, then
 * returns its exit code and its standard error, followed by any problem text the wait reports.
 */
#pragma once

#include "ProcessEnd.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace velmora::test {

struct ProcessResult {
    int exitCode = -1;
    QString standardError;
};

// Runs the checksum tool that the build put beside the test programs.
inline QString checksumToolPath() {
#ifdef _WIN32
    return QCoreApplication::applicationDirPath() + QStringLiteral("/CRC/Checksum.exe");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/CRC/Checksum");
#endif
}

inline ProcessResult runChecksumTool(const QStringList& arguments, const QString& workFolder = QString()) {
    QProcess process;
    // With an empty work folder, QProcess keeps the test program's own working directory.
    if (!workFolder.isEmpty())
        process.setWorkingDirectory(workFolder);
    process.start(checksumToolPath(), arguments);
    const ProcessEnd end = waitForEnd(process, 30000);
    return {end.exitCode, QString::fromLocal8Bit(process.readAllStandardError()) + end.problem};
}

} // namespace velmora::test
