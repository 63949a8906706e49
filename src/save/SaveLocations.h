#pragma once

#include <QString>

namespace velmora {

// Where saving keeps its work files, finds the checksum tool and puts backups.
struct SaveLocations {
    QString workFolder;   // Data.bin, ML.bin, BL.bin and Checksum.txt; the tool runs here
    QString toolPath;     // program folder + /CRC/Checksum
    QString backupFolder; // untouched copies of each save, taken before its first write in a run
    int toolTimeoutMs = 30000;
    // How long a Save waits for another Save (of any process of this user) to leave the work folder.
    int workFolderWaitMs = 30000;

    // Per-user folders, since the program folder may not be writable once installed.
    static SaveLocations defaults();
};

} // namespace velmora
