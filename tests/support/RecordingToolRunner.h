#pragma once

#include "save/ToolProcess.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace velmora::test {

// The checksum tool's runs, recorded: each runs the real process unless `tool` scripts what it does.
class RecordingToolRunner : public ToolRunner {
public:
    QList<QStringList> toolRuns; // program, then the arguments
    std::function<ToolRun(const QString&, const QStringList&, const QString&, int)> tool;

    ToolRun run(const QString& program, const QStringList& arguments, const QString& workFolder,
                int timeoutMs) override {
        toolRuns.append(QStringList{program} + arguments);
        if (tool)
            return tool(program, arguments, workFolder, timeoutMs);
        return runToolProcess(program, arguments, workFolder, timeoutMs);
    }
};

} // namespace velmora::test
