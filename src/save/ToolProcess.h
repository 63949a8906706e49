#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// What a run of a helper program ended with.
struct ToolRun {
    enum class Outcome { Finished, NotStarted, TimedOut, Crashed };
    Outcome outcome = Outcome::NotStarted;
    int exitCode = -1;
    QString errorText; // the helper's own explanation (its stderr) or the system's reason
};

// Starts the checksum tool for the Save: a process, or a stand-in in tests.
class ToolRunner {
public:
    virtual ~ToolRunner() = default;
    // Runs `program` with `arguments` (never through a shell) in `workFolder` and waits for its end, at most
    // `timeoutMs`; events (painting, timers, input) are handled meanwhile.
    virtual ToolRun run(const QString& program, const QStringList& arguments, const QString& workFolder,
                        int timeoutMs) = 0;
};

// Runs `program` with `arguments` (never through a shell) in `workFolder` and waits for its end, at most
// `timeoutMs`; a local event loop handles events meanwhile. Needs Qt Core only.
ToolRun runToolProcess(const QString& program, const QStringList& arguments, const QString& workFolder, int timeoutMs);

// The runner that starts real processes (runToolProcess).
ToolRunner& processToolRunner();

} // namespace velmora
