/*
 * Builds the default locations: the work folder and backups under the user's generic data folder
 * in Velmora, and the checksum tool beside the program, with .exe on Windows.
 */
#include "save/SaveLocations.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace velmora {

SaveLocations SaveLocations::defaults() {
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velmora");
#ifdef _WIN32
    const QString toolName = QStringLiteral("/CRC/Checksum.exe");
#else
    const QString toolName = QStringLiteral("/CRC/Checksum");
#endif
    return {userData + QStringLiteral("/CRC"), QCoreApplication::applicationDirPath() + toolName,
            userData + QStringLiteral("/backups")};
}

} // namespace velmora
