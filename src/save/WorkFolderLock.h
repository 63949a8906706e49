#pragma once

#include "save/common/Result.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace velmora {

// One Save at a time in a work folder, across every process of the user. The lock is the system's lock on the open
// file Save.lock in the folder (flock on Linux, LockFileEx on Windows): the system lets go of it when its process
// ends, however it ends, so a killed Save leaves nothing that stops the next one. What the file holds is only who
// holds it ("velmora-cli, process 4242"), for the Saves that wait: an empty file, junk or an old holder's name is
// taken over at once. Only a regular file of the user's is ever opened as the lock, without following a link and
// without waiting on the open: a pipe or a device there is refused, never read.
class WorkFolderLock {
public:
    static constexpr auto fileName = "Save.lock";

    // Takes the lock of `folder`, made first when missing, waiting up to `waitMs` while another process holds it;
    // events are handled meanwhile, so that a window keeps painting, and `onWaiting` hears once what it waits for.
    // Fails at once, naming the file and the system's reason, when the folder cannot be made or written, or when
    // its Save.lock cannot be a lock (a pipe, a device, a folder, a link, another user's file); after the wait,
    // naming what still held it.
    static Result<WorkFolderLock> take(const QString& folder, int waitMs,
                                       const std::function<void(const QString& holder)>& onWaiting = {});

    WorkFolderLock(WorkFolderLock&& other) noexcept;
    WorkFolderLock& operator=(WorkFolderLock&& other) noexcept;
    WorkFolderLock(const WorkFolderLock&) = delete;
    WorkFolderLock& operator=(const WorkFolderLock&) = delete;
    ~WorkFolderLock(); // lets go of the lock

private:
    using Handle = std::intptr_t; // a file descriptor, or a Windows HANDLE
    static constexpr Handle noHandle = -1;

    explicit WorkFolderLock(Handle handle)
        : m_handle(handle) {}

    Handle m_handle = noHandle;
};

} // namespace velmora
