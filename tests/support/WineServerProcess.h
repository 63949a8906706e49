#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

namespace velmora::test {

// A real Wine server kept running for a made-up Wine prefix, as a game of that prefix keeps it running; it ends
// with the object. Its folder goes where Wine puts it for this user: under /tmp/.wine-<uid>, the runtime folder,
// or `temporary` (TMPDIR), which the test's own process should name too.
class WineServerProcess {
public:
    // The server on the PATH, or where Debian's wine64 puts it, off the PATH: /usr/lib/wine/wineserver (a script
    // that starts the server beside it) or the server itself, wineserver64. Empty when Wine is not installed.
    static QString program() {
        const QStringList debians = {QStringLiteral("/usr/lib/wine")};
        for (const QString& found : {QStandardPaths::findExecutable(QStringLiteral("wineserver")),
                                     QStandardPaths::findExecutable(QStringLiteral("wineserver"), debians),
                                     QStandardPaths::findExecutable(QStringLiteral("wineserver64"), debians)})
            if (!found.isEmpty())
                return found;
        return {};
    }

    WineServerProcess(const QString& prefix, const QString& temporary) {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("WINEPREFIX"), prefix);
        m_environment.insert(QStringLiteral("TMPDIR"), temporary);
        // -p: persistent, it does not end when its last client goes; it returns once the server holds its lock.
        m_started = run({QStringLiteral("-p")});
    }
    ~WineServerProcess() { stop(); }
    WineServerProcess(const WineServerProcess&) = delete;
    WineServerProcess& operator=(const WineServerProcess&) = delete;

    [[nodiscard]] bool started() const { return m_started; }
    // Ends the server and waits for its end (-k, then -w).
    void stop() {
        if (!m_started)
            return;
        run({QStringLiteral("-k")});
        run({QStringLiteral("-w")});
        m_started = false;
    }

private:
    bool run(const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(program(), arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QProcessEnvironment m_environment;
    bool m_started = false;
};

// TMPDIR set for as long as the object lives, then as it was (unset again when it was unset).
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const QString& folder)
        : m_had(qEnvironmentVariableIsSet("TMPDIR"))
        , m_old(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolderSetting() {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace velmora::test
