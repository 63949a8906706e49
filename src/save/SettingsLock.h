#pragma once

#include "save/common/Result.h"

#include <QString>
#include <chrono>
#include <memory>

namespace velmora {

// Held while one process reads, changes and writes the settings, so that the window and any number of
// velmora-cli runs all keep their changes. On Linux a lock (flock) on a file beside the settings file: the system
// lets it go when its process ends, killed or not, so no lock is ever left behind. On Windows, where the settings
// live in the registry, a mutex of the user's session.
class SettingsLock {
public:
    // The lock on `lockFile` (on Windows, the mutex named `lockFile`), taken within `patience`. A file that cannot
    // be a lock (a pipe, a device, a folder, a link, another user's file) is refused at once, without waiting on
    // it; a lock held longer than `patience` gives up with a problem naming the file.
    static Result<std::shared_ptr<SettingsLock>> take(const QString& lockFile, std::chrono::milliseconds patience);

    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

private:
    SettingsLock() = default;
#ifdef _WIN32
    void* m_mutex = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace velmora
