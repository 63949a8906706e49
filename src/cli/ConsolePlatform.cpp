#include "cli/ConsolePlatform.h"

#include "save/ToolProcess.h"

#include <cstdio>

namespace velmora::cli {

void ConsolePlatform::showMessage(QWidget*, const QString& text, MessageIcon icon) {
    std::fputs(text.toLocal8Bit().constData(), icon == MessageIcon::Critical ? stderr : stdout);
    std::fputc('\n', icon == MessageIcon::Critical ? stderr : stdout);
}

ToolRun ConsolePlatform::runTool(const QString& program, const QStringList& arguments, const QString& workFolder,
                                 int timeoutMs) {
    return runToolProcess(program, arguments, workFolder, timeoutMs);
}

} // namespace velmora::cli
