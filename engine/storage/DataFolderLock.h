#pragma once
// One game per data folder. Two games writing the same files each rewrite them from their
// own memory, so one silently undoes the other's progress; the first game to start holds
// an advisory lock on "ringout.lock" in the folder for its whole life, and a second one
// is refused.
//
//     std::string why;
//     if (DataFolderLock::Take(Files::persistentDataPath(), why) ==
//     DataFolderLock::Taken::ByAnother)
//         refuse, telling the player `why`;
//
// The lock goes with the process (a crash or a kill frees it). A folder where no lock can
// be made (read-only, a file system without locks) is used unlocked: the game says so in
// the developer log, and there is nothing another game could tear there. The web build has
// no lock: a page's files live in its own memory and are copied to the browser's storage
// for that origin, and the page runs one game (see README, two games on one folder).
#include <string>

namespace eng {

struct DataFolderLock {
    enum class Taken {
        Held,       // this game holds the folder
        Unlocked,   // no lock could be made; the game goes on without one (logged)
        ByAnother,  // another game holds it: this one must not write there
    };
    // Locks `dir` for the rest of the process's life (taking it again is Held at once),
    // and then clears away temporary files that killed writes left there. `why` says what
    // happened when the answer is not Held.
    static Taken Take(const std::string& dir, std::string& why);
    static constexpr const char* kFileName = "ringout.lock";
};

}  // namespace eng
