#include "save/ToolProcess.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

namespace velmora {

ToolRun runToolProcess(const QString& program, const QStringList& arguments, const QString& workFolder, int timeoutMs) {
    QProcess process;
    process.setWorkingDirectory(workFolder);
    process.setProgram(program);
    process.setArguments(arguments);
    ToolRun run;
    // A program that is there may still fail to start for a moment (on Windows a scanner can hold a program file,
    // and a busy system can refuse a new process). Nothing ran, so trying again changes nothing on disk.
    constexpr int starts = 3;
    constexpr unsigned long pauseMs = 250;
    for (int start = 1;; ++start) {
        process.start();
        if (process.waitForStarted(timeoutMs))
            break;
        if (start == starts || process.error() != QProcess::FailedToStart || !QFileInfo(program).isFile()) {
            run.errorText = process.errorString();
            return run;
        }
        QThread::msleep(pauseMs);
    }
    // Events go on being handled while the tool runs (a window keeps painting and reacting); the caller keeps
    // the user from starting anything that would interfere.
    QEventLoop waiting;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &waiting, [&] {
        timedOut = true;
        waiting.quit();
    });
    deadline.start(timeoutMs);
    if (process.state() != QProcess::NotRunning)
        waiting.exec();
    if (timedOut) {
        process.kill();
        process.waitForFinished(1000);
        run.outcome = ToolRun::Outcome::TimedOut;
        return run;
    }
    run.exitCode = process.exitCode();
    run.errorText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    run.outcome = process.exitStatus() == QProcess::NormalExit ? ToolRun::Outcome::Finished : ToolRun::Outcome::Crashed;
    return run;
}

ToolRunner& processToolRunner() {
    class ProcessToolRunner final : public ToolRunner {
    public:
        ToolRun run(const QString& program, const QStringList& arguments, const QString& workFolder,
                    int timeoutMs) override {
            return runToolProcess(program, arguments, workFolder, timeoutMs);
        }
    };
    static ProcessToolRunner runner;
    return runner;
}

} // namespace velmora
