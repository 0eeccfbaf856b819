#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace eng {

namespace {
std::string heldDir;  // the folder this process holds; its descriptor stays open
}  // namespace

DataFolderLock::Taken DataFolderLock::Take(const std::string& dir, std::string& why) {
#if defined(__EMSCRIPTEN__)
    (void)dir;
    (void)why;
    return Taken::Held;
#else
    if (!heldDir.empty() && heldDir == dir) return Taken::Held;
    const std::string path = Files::Combine(dir, kFileName);
    std::string shown = dir;  // as the player named it, without the slash the path ends in
    if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    // Readable by others (it is empty), so that a game run as another user can be told the
    // folder is in use rather than being unable to look.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const int createError = errno;
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot lock the data folder " + shown + " (" + std::strerror(createError) +
              "); going on without a lock";
        Debug::LogWarning(why);
        return Taken::Unlocked;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            why = "another Ringout game is using the data folder " + shown +
                  "; close it first (two games on one folder undo each other's progress)";
            return Taken::ByAnother;
        }
        why = "cannot lock the data folder " + shown + " (" + std::strerror(err) +
              "); going on without a lock";
        Debug::LogWarning(why);
        return Taken::Unlocked;
    }
    heldDir = dir;  // fd stays open, and so locked, until the process ends
    Files::RemoveStaleTemporaries(dir);
    return Taken::Held;
#endif
}

}  // namespace eng
