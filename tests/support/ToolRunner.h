#pragma once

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
    if (!workFolder.isEmpty())
        process.setWorkingDirectory(workFolder);
    process.start(checksumToolPath(), arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace velmora::test
