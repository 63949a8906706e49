#pragma once

#include "ProcessEnd.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace velmora::test {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// velmora-cli beside the test programs, run to its end as another program of the user: its backups and work files
// under `dataHome` (its XDG_DATA_HOME).
inline CliResult runCli(const QStringList& arguments, const QString& dataHome, int waitMs = 60000) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    startProgram(process, QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-cli"), arguments);
    const ProcessEnd end = waitForEnd(process, waitMs);
    return {end.exitCode, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) + end.problem};
}

} // namespace velmora::test
