#pragma once

#include "save/Platform.h"

namespace velmora {

// Runs `program` with `arguments` (never through a shell) in `workFolder` and waits for its end, at most
// `timeoutMs`; a local event loop handles events meanwhile. Needs Qt Core only.
ToolRun runToolProcess(const QString& program, const QStringList& arguments, const QString& workFolder, int timeoutMs);

} // namespace velmora
