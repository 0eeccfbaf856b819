/*
 * Reads, replaces, copies and deletes whole files through POSIX calls, and works out the data and
 * package directories. Every write ends up in the WriteAllText that collects problems; the shorter
 * overload logs them afterwards, while a background thread can hand them on. A failed system call
 * leaves its reason in errno, so it is turned into text before the next call can replace it. The
 * chosen directories and the observer are globals shared by all callers.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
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
    // With neither variable usable the path is relative, so the data lands under the current
    // working directory.
    return "ringout";
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, private to the player as XDG asks (0700).
bool MakeDirectories(const std::string& dir) {
    // The search starts at 1 to step over a leading slash: "/a/b" makes "/a", then "/a/b". The
    // last round finds no slash, so substr takes the whole path.
    for (size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        std::string part = dir.substr(0, end);
        // An existing directory counts as made; a plain file of that name makes the whole call
        // fail.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 &&
            !(errno == EEXIST && IsDirectory(part)))
            return false;
        if (end == std::string::npos) return true;
    }
}

// "/a/b.json" gives "/a", "/b.json" gives "/" and "b.json" gives ".", so the result can always be
// opened as a directory name.
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteFully(int fd, std::string_view text) {
    // One write may take only part of the text: if 4 of 10 bytes go out, the next round sends the
    // other 6. An interrupted call is simply repeated.
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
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
    // The failure is recorded before close, which could change errno.
    if (fd < 0 || ::fsync(fd) != 0)
        problems.push_back(Failure(LogLevel::Warning, "cannot flush directory", dir));
    if (fd >= 0) ::close(fd);
}

void SyncDirectory(const std::string& dir) {
    std::vector<Files::Problem> problems;
    SyncDirectory(dir, problems);
    Report(problems);
}

std::string ExecutableDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating zero, so the string is built from the returned length. Where
    // the link cannot be read, the current directory stands in.
    if (n <= 0) return ".";
    return DirectoryOf(std::string(buf, static_cast<size_t>(n)));
}

}  // namespace

std::string Files::persistentDataPath() {
    std::string dir = dataDirOverride.empty() ? DefaultDataDir() : dataDirOverride;
    // The last directory made and the last one that failed are remembered, so repeated calls
    // neither run mkdir again nor log the same error again. The path is returned even after a
    // failure; file calls that use it then report their own errors.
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

std::string Files::Combine(std::string_view dir, std::string_view name) {
    std::string path(dir);
    // An empty dir gives the bare name, which stays relative instead of becoming "/name".
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    ReadResult file = Read(path);
    if (file.status != ReadStatus::Read) return std::nullopt;
    return std::move(file.text);
}

Files::ReadResult Files::Read(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A default ReadResult already says Missing, and nothing is logged.
        if (errno == ENOENT) return {};
        ReportFailure("cannot read", path);
        return {ReadStatus::Unreadable, {}};
    }
    ReadResult file{ReadStatus::Read, {}};
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // Zero bytes means end of file, so an empty file comes back as Read with an empty text.
        if (n == 0) break;
        // Text gathered before an error is dropped, so a caller never takes half a file for the
        // whole.
        if (n < 0) {
            if (errno == EINTR) continue;
            ReportFailure("cannot read", path);
            ::close(fd);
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
    std::string temp = path + ".tmp";
    // O_TRUNC clears a temporary file left by an interrupted write. The name depends only on the
    // path, so two writes of the same file must not overlap.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problems.push_back(Failure(LogLevel::Error, "cannot write", temp));
        return false;
    }
    // The bytes must be on disk before the rename; otherwise a crash could leave the real name on
    // an incomplete file.
    bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    if (!written) problems.push_back(Failure(LogLevel::Error, "cannot write", temp));
    // close comes first in the condition so that it runs after a failed write too. Its own error
    // counts only if the write had succeeded, which keeps it to one problem per failure.
    if (::close(fd) != 0 && written) {
        problems.push_back(Failure(LogLevel::Error, "cannot write", temp));
        written = false;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        problems.push_back(Failure(LogLevel::Error, "cannot replace", path));
        written = false;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is in place by now, so a failed flush adds a warning and the result stays true.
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
        if (errno != ENOENT) ReportFailure("cannot delete", path);
        return false;
    }
    // Without the flush, a crash soon after could bring the deleted file back.
    SyncDirectory(DirectoryOf(path));
    TellChange(path);
    return true;
}

bool Files::Copy(const std::string& from, const std::string& to) {
    // Checked here because ReadAllText is silent about a missing file, and a failed copy has to be
    // logged.
    if (!Exists(from)) {
        Debug::LogError("cannot copy " + from + " to " + to + ": not a readable file");
        return false;
    }
    std::optional<std::string> text = ReadAllText(from);
    return text && WriteAllText(to, *text);
}

// Walks the numbered names until one settles it: a copy with the same bytes is returned as it is,
// a free name is written, and a copy that differs or cannot be read is passed over. If ".bad"
// holds other bytes and ".bad.2" is missing, the new copy becomes ".bad.2".
std::optional<std::string> Files::KeepBadCopy(const std::string& path) {
    ReadResult file = Read(path);
    if (file.status != ReadStatus::Read) {
        Debug::LogError("cannot keep a copy of " + path + ": it cannot be read");
        return std::nullopt;
    }
    // Enough numbers for years of damaged files; past them a copy is refused, not overwritten.
    constexpr int kMaxCopies = 1000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        // Appended piece by piece: g++ 12 warns falsely on `"." + std::string` at -O3.
        std::string copy = path + ".bad";
        if (n > 1) copy.append(".").append(std::to_string(n));
        ReadResult earlier = Read(copy);
        if (earlier.status == ReadStatus::Read && earlier.text == file.text) return copy;
        if (earlier.status != ReadStatus::Missing) continue;
        // A failed write ends the search, since WriteAllText has already logged the reason.
        if (!WriteAllText(copy, file.text)) return std::nullopt;
        return copy;
    }
    Debug::LogError("cannot keep a copy of " + path + ": " + std::to_string(kMaxCopies) +
                    " copies are kept already");
    return std::nullopt;
}

void Files::SetChangeObserver(ChangeObserver observer) {
    changeObserver = observer;
}

}  // namespace eng
