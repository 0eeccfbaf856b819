/*
 * Holds posted notices in one mutex-guarded list until Take empties it, so a kind can be queued
 * again once it has been taken.
 */
#include "engine/storage/StorageNotices.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
std::mutex mutex;
std::vector<StorageNotice> waiting;
ResetHook hook([] {
    std::lock_guard lock(mutex);
    waiting.clear();
});
}  // namespace

void StorageNotices::Post(StorageNotice notice) {
    std::lock_guard lock(mutex);
    if (std::find(waiting.begin(), waiting.end(), notice) == waiting.end())
        waiting.push_back(notice);
}

std::vector<StorageNotice> StorageNotices::Take() {
    std::lock_guard lock(mutex);
    // Emptied under the same lock as it is read, so no notice is lost or returned twice.
    return std::exchange(waiting, {});
}

}  // namespace eng
