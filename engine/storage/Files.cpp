/*
 * Finds the game's folders and reads, replaces, copies and removes files in them through POSIX
 * calls. A write goes to a temporary file beside the target, is flushed, and is then renamed over
 * it, so a reader finds either the old or the new content. Damaged files are kept under numbered
 * ".bad" names, and links found in a file's place are renamed, not followed. Failures are logged
 * here or, in the WriteAllText overload that takes a problem list, handed to the caller. The
 * folder overrides, the folders already tried and the change observer are shared by the whole
 * process.
 */
#include "engine/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::string dataDirOverride;
std::string dataPathOverride;
std::string createdDir;  // the data directory already made (or found) once
std::string failedDir;   // the data directory already reported as impossible to make
Files::ChangeObserver changeObserver = nullptr;

void TellChange(const std::string& path) {
    if (changeObserver) changeObserver(path);
}

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// Reads errno before anything else can change it.
void ReportFailure(std::string_view what, const std::string& path) {
    int err = errno;
    Debug::LogError(std::string(what) + " " + path + ": " + std::strerror(err));
}

std::string DefaultDataDir() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return Files::Combine(xdg, "ringout");
    const char* home = std::getenv("HOME");
    if (home && home[0]) return Files::Combine(home, ".local/share/ringout");
    // With neither variable usable, the folder is relative to the current directory.
    return "ringout";
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, private to the player as XDG asks (0700).
bool MakeDirectories(const std::string& dir) {
    // The search starts at 1 to pass over a leading slash: "/a/b" makes "/a", then "/a/b". At the
    // last part find gives npos, and substr then takes the whole string.
    for (size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        std::string part = dir.substr(0, end);
        // An existing name is accepted if it is a directory, or a link to one, since IsDirectory
        // follows links. A plain file in the way fails.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 &&
            !(errno == EEXIST && IsDirectory(part)))
            return false;
        if (end == std::string::npos) return true;
    }
}

// "a/b.json" gives "a", "/b.json" gives "/", and a bare "b.json" gives ".", so the result can
// always be opened as a directory.
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Reads errno before anything else can change it.
Files::Problem Failure(LogLevel level, std::string_view what, const std::string& path) {
    int err = errno;
    return {level, std::string(what) + " " + path + ": " + std::strerror(err)};
}

void Report(const std::vector<Files::Problem>& problems) {
    for (const Files::Problem& p : problems) {
        if (p.level == LogLevel::Error) {
            Debug::LogError(p.text);
        } else {
            Debug::LogWarning(p.text);
        }
    }
}

// Makes the rename itself durable. Not every file system can flush a directory; the
// new file is already in place then, so this only warns.
void SyncDirectory(const std::string& dir, std::vector<Files::Problem>& problems) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        problems.push_back(Failure(LogLevel::Warning, "cannot flush directory", dir));
    // Closed after Failure has read errno, which close could change.
    if (fd >= 0) ::close(fd);
}

void SyncDirectory(const std::string& dir) {
    std::vector<Files::Problem> problems;
    SyncDirectory(dir, problems);
    Report(problems);
}

// A file of its own beside `pattern`'s target (whose last six characters are replaced),
// created here and nowhere else: never an existing name, never through a link, private.
int MakeTemporary(std::string& pattern) {
    // mkstemp writes the name it chose into the string, so the caller's pattern becomes the path
    // to rename or unlink.
    int fd = ::mkstemp(pattern.data());
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// Enough numbers for years of damaged files; past them a copy is refused, not overwritten.
constexpr int kMaxBadCopies = 1000;

// For "save.json", 1 gives "save.json.bad" and 2 gives "save.json.bad.2".
std::string BadCopyName(const std::string& path, int n) {
    // Appended piece by piece: g++ 12 warns falsely on `"." + std::string` at -O3.
    std::string copy = path + ".bad";
    if (n > 1) copy.append(".").append(std::to_string(n));
    return copy;
}

std::string ExecutableDir() {
    char buf[4096];
    // readlink adds no terminating zero, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return DirectoryOf(std::string(buf, static_cast<size_t>(n)));
}

}  // namespace

std::string Files::persistentDataPath() {
    std::string dir = dataDirOverride.empty() ? DefaultDataDir() : dataDirOverride;
    // Creation is tried when the folder differs from the last one made and the last one that
    // failed, so repeated calls neither call mkdir again nor repeat the error. The path is
    // returned even after a failure; opening a file in it then fails in its own right.
    if (dir != createdDir && dir != failedDir) {
        if (MakeDirectories(dir)) {
            createdDir = dir;
        } else {
            failedDir = dir;
            ReportFailure("cannot create the data directory", dir);
        }
    }
    return WithSlash(dir);
}

void Files::SetDataDir(std::string dir) {
    dataDirOverride = std::move(dir);
}

std::string Files::dataPath() {
    return WithSlash(dataPathOverride.empty() ? ExecutableDir() : dataPathOverride);
}

void Files::SetDataPath(std::string dir) {
    dataPathOverride = std::move(dir);
}

// An empty dir yields the bare name, and a dir that already ends in a slash gets no second one.
std::string Files::Combine(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

// Folds an absent file, a link and an unreadable file into nullopt; callers that must tell them
// apart use Read.
std::optional<std::string> Files::ReadAllText(const std::string& path) {
    ReadResult file = Read(path);
    if (file.status != ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

Files::ReadResult Files::Read(const std::string& path) {
    // A link in the place of a file of the game's own is never followed: what it points
    // to may be anyone's.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // An absent file is the one failure that is not logged.
        if (errno == ENOENT) return {};
        if (errno == ELOOP) {
            Debug::LogError("cannot read " + path + ": it is a link, which is not followed");
            return {ReadStatus::Link, {}};
        }
        ReportFailure("cannot read", path);
        return {ReadStatus::Unreadable, {}};
    }
    ReadResult file{ReadStatus::Read, {}};
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR) continue;
            ReportFailure("cannot read", path);
            ::close(fd);
            // Text read before the error is discarded, so a caller cannot take part of a file for
            // the whole.
            return {ReadStatus::Unreadable, {}};
        }
        file.text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return file;
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    std::vector<Problem> problems;
    bool written = WriteAllText(path, text, problems);
    Report(problems);
    return written;
}

bool Files::WriteAllText(const std::string& path, std::string_view text,
                         std::vector<Problem>& problems) {
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // The six X's are what mkstemp replaces, and RemoveStaleTemporaries counts on that length.
    std::string temp = path + kTemporaryMark + "XXXXXX";
    int fd = MakeTemporary(temp);
    if (fd < 0) {
        problems.push_back(Failure(LogLevel::Error, "cannot write", path));
        return false;
    }
    // The data is flushed before the rename; otherwise a power loss could leave the final name on
    // a file whose content never reached the disk.
    bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    if (!written) problems.push_back(Failure(LogLevel::Error, "cannot write", path));
    // close can report a late write error. It counts only if nothing failed before, so one failed
    // write adds one problem.
    if (::close(fd) != 0 && written) {
        problems.push_back(Failure(LogLevel::Error, "cannot write", path));
        written = false;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        problems.push_back(Failure(LogLevel::Error, "cannot replace", path));
        written = false;
    }
    // The target has not been touched at this point, so its previous content survives and only the
    // temporary file goes.
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is already in place, so a failed directory flush adds a warning and the
    // result is still true.
    SyncDirectory(DirectoryOf(path), problems);
    // On the background writer's thread where the build has threads; the web build, whose
    // platform listens, has none.
    TellChange(path);
    return true;
}

bool Files::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        // Deleting an absent file returns false like other failures, but without a log line.
        if (errno != ENOENT) ReportFailure("cannot delete", path);
        return false;
    }
    SyncDirectory(DirectoryOf(path));
    TellChange(path);
    return true;
}

bool Files::Copy(const std::string& from, const std::string& to) {
    if (!Exists(from)) {
        Debug::LogError("cannot copy " + from + " to " + to + ": not a readable file");
        return false;
    }
    std::optional<std::string> text = ReadAllText(from);
    // Going through WriteAllText means that a failed copy leaves an existing target as it was.
    return text && WriteAllText(to, *text);
}

std::optional<std::string> Files::KeepBadCopy(const std::string& path) {
    ReadResult file = Read(path);
    // The content behind a link is not read, so the link itself is moved out of the way instead of
    // being copied.
    if (file.status == ReadStatus::Link) return SetLinkAside(path);
    if (file.status != ReadStatus::Read) {
        Debug::LogError("cannot keep a copy of " + path + ": it cannot be read");
        return std::nullopt;
    }
    return KeepBadCopy(path, file.text);
}

// Walks the numbered names until one is free or already holds the same bytes. With ".bad" holding
// other content and ".bad.2" absent, the copy becomes ".bad.2"; a second call with the same bytes
// finds it there and returns that name, so keeping the same damage repeatedly does not use up
// numbers.
std::optional<std::string> Files::KeepBadCopy(const std::string& path, std::string_view bytes) {
    for (int n = 1; n <= kMaxBadCopies; ++n) {
        std::string copy = BadCopyName(path, n);
        struct stat st;
        // lstat looks at the name itself, so a dangling link counts as taken.
        if (::lstat(copy.c_str(), &st) == 0) {
            if (S_ISREG(st.st_mode)) {
                ReadResult earlier = Read(copy);
                if (earlier.status == ReadStatus::Read && earlier.text == bytes) return copy;
            }
            continue;  // a name in the way (an earlier copy, a folder, a link) is skipped
        }
        if (errno != ENOENT) continue;
        // Made only where no file is: an earlier copy is never replaced, even by a race.
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Something took the name after lstat found it free, so the next number is tried.
            if (errno == EEXIST) continue;
            ReportFailure("cannot keep a copy of " + path + " as", copy);
            return std::nullopt;
        }
        bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
        if (!written) ReportFailure("cannot keep a copy of " + path + " as", copy);
        if (::close(fd) != 0 && written) {
            ReportFailure("cannot keep a copy of " + path + " as", copy);
            written = false;
        }
        // A partial copy is removed so that it neither passes for a kept one nor occupies a
        // number.
        if (!written) {
            ::unlink(copy.c_str());
            return std::nullopt;
        }
        SyncDirectory(DirectoryOf(copy));
        TellChange(copy);
        return copy;
    }
    Debug::LogError("cannot keep a copy of " + path + ": " + std::to_string(kMaxBadCopies) +
                    " copies are kept already");
    return std::nullopt;
}

// Renaming moves the link and leaves its target untouched, which frees the path for a regular
// file. The result is the link's new name.
std::optional<std::string> Files::SetLinkAside(const std::string& path) {
    for (int n = 1; n <= kMaxBadCopies; ++n) {
        std::string aside = BadCopyName(path, n);
        struct stat st;
        // A name counts as free only when lstat says it does not exist.
        if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            ReportFailure("cannot set aside the link", path);
            return std::nullopt;
        }
        SyncDirectory(DirectoryOf(path));
        // Two names changed: one disappeared and the other appeared, so the observer hears of
        // both.
        TellChange(path);
        TellChange(aside);
        return aside;
    }
    Debug::LogError("cannot set aside the link " + path + ": " + std::to_string(kMaxBadCopies) +
                    " copies are kept already");
    return std::nullopt;
}

// Deletes whatever matches the temporary pattern, even a file another process is still writing, so
// DataFolderLock::Take calls it only once it holds the lock. A folder that cannot be opened counts
// as nothing removed.
int Files::RemoveStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(d)) {
        std::string_view name = entry->d_name;
        size_t mark = name.rfind(kTemporaryMark);
        // A match has a non-empty target name, the mark, and exactly six characters after it, as
        // WriteAllText builds it. With five or seven characters at the end, the file is left
        // alone.
        if (mark == std::string_view::npos || mark == 0 ||
            name.size() - mark != std::char_traits<char>::length(kTemporaryMark) + 6)
            continue;
        std::string path = Combine(dir, name);
        struct stat st;
        // Folders and links with a matching name stay, since WriteAllText makes regular files.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

void Files::SetChangeObserver(ChangeObserver observer) {
    changeObserver = observer;
}

// write may accept fewer bytes than asked, so the rest is offered again: of 10 bytes with 4 taken,
// the next call gets the last 6. Empty input succeeds without a write. On failure errno is left as
// write set it, for the caller's report.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace eng
