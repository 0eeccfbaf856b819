#pragma once
// What the player must hear about their files: a file of theirs that could not be read, or
// was damaged and set aside. The storage code posts each kind once; the game takes them
// when it can show a message (the toast popper of the next screen).
#include <vector>

namespace eng {

enum class StorageNotice {
    PrefsUnreadable,    // going on with defaults; the file is left as it is
    PrefsDamaged,       // set aside as a .bad copy; the readable entries are kept
    SaveUnreadable,     // a new run starts; the file is left as it is
    SaveDamaged,        // set aside as a .bad copy; a new run starts
    PrefsNotKept,       // a write failed; it is tried again until the disk takes it
    RecordsUnreadable,  // the records go on from nothing; the file is left as it is
    RecordsDamaged,     // set aside as a .bad copy; the readable figures are kept
};

// Post and Take may be called from any thread (a failed write is posted by the writer's).
struct StorageNotices {
    // A kind already waiting is not added twice.
    static void Post(StorageNotice notice);
    // Every notice posted since the last call, in the order posted.
    static std::vector<StorageNotice> Take();
};

}  // namespace eng
