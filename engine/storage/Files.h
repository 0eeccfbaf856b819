#pragma once
// Files of the player's own (preferences, the saved game) and of the package. Paths are
// plain strings; file names come from the game's constants, never from outside input.
// Every failure is reported in the developer log, naming the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

struct Files {
    // Where the player's data lives: the --data-dir directory if one was set, else
    // $XDG_DATA_HOME/ringout, else $HOME/.local/share/ringout. Created (with its parents)
    // on first use. Ends with '/', so a name appended directly lands inside it.
    static std::string persistentDataPath();
    static void SetDataDir(std::string dir);  // empty: back to the XDG directory

    // The read-only packaged data: the executable's directory unless set. Ends with '/'.
    static std::string dataPath();
    static void SetDataPath(std::string dir);  // empty: back to the executable's directory

    // dir + '/' + name, without doubling a '/' that dir already ends with.
    static std::string Combine(std::string_view dir, std::string_view name);

    // The whole file. A missing file is nullopt quietly; one that exists but cannot be
    // read is reported as an error and also comes back as nullopt.
    static std::optional<std::string> ReadAllText(const std::string& path);

    // The same, telling a missing file (quietly) from one that is there but cannot be read
    // (reported): a file that cannot be read must never be written over.
    // A link in the file's place is never followed: it is Link, to be set aside by name.
    enum class ReadStatus { Read, Missing, Unreadable, Link };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;  // the whole file when it was read
    };
    static ReadResult Read(const std::string& path);

    // Replaces the file atomically: the text goes to a temporary file of its own beside it
    // (path + ".tmp-" and six random characters, created exclusively, never through a
    // link, mode 0600), is flushed to disk, then renamed over the file and the directory
    // flushed. A write that fails or is cut short leaves the old file whole, and only the
    // temporary file it made is removed. False (and reported) on failure.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // The same for a thread that must not log: what went wrong is added to `problems`.
    struct Problem {
        LogLevel level;
        std::string text;
    };
    static bool WriteAllText(const std::string& path, std::string_view text,
                             std::vector<Problem>& problems);

    static bool Exists(const std::string& path);  // a regular file is there
    // True when a file was removed; a missing file is false quietly.
    static bool Delete(const std::string& path);
    // Atomic copy over `to`. False (and reported) on failure.
    static bool Copy(const std::string& from, const std::string& to);

    // Sets a damaged file's bytes aside without ever replacing an earlier copy: the first
    // goes to path + ".bad", later ones to ".bad.2", ".bad.3", ... (created exclusively,
    // mode 0600). A copy that already holds the same bytes is not made twice. A link in
    // the file's place is moved aside itself (SetLinkAside), its target left unread. The
    // copy's path, or nullopt (reported) when none could be made.
    static std::optional<std::string> KeepBadCopy(const std::string& path);
    // The same for bytes read from the file earlier (it may have been rewritten since).
    static std::optional<std::string> KeepBadCopy(const std::string& path, std::string_view bytes);
    // Renames the link at `path` to the first free .bad name; its target is never opened.
    static std::optional<std::string> SetLinkAside(const std::string& path);

    // Removes the temporary files that writes cut short (a killed game) left in `dir`:
    // only for the one game that holds the folder (DataFolderLock). How many went.
    static int RemoveStaleTemporaries(const std::string& dir);
    static constexpr const char* kTemporaryMark = ".tmp-";

    // Told the path after every file written or deleted: where the data folder is a copy
    // (a browser page's, kept in IndexedDB), the platform passes the change on. nullptr:
    // no one is told.
    using ChangeObserver = void (*)(const std::string& path);
    static void SetChangeObserver(ChangeObserver observer);
};

// Writes every byte to the open file `fd`, going on after an interrupted or short write;
// false when the system refuses (a full disk).
bool WriteFully(int fd, std::string_view bytes);

}  // namespace eng
