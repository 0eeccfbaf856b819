/*
 * Holds notices in a short list without duplicates until Take empties it, after which the same
 * kind can be posted again; a program reset drops those still waiting.
 */
#include "engine/storage/StorageNotices.h"

#include <algorithm>
#include <utility>

#include "engine/core/ProgramState.h"

namespace eng {

namespace {
std::vector<StorageNotice> waiting;
ResetHook hook([] { waiting.clear(); });
}  // namespace

void StorageNotices::Post(StorageNotice notice) {
    if (std::find(waiting.begin(), waiting.end(), notice) == waiting.end())
        waiting.push_back(notice);
}

std::vector<StorageNotice> StorageNotices::Take() {
    return std::exchange(waiting, {});
}

}  // namespace eng
