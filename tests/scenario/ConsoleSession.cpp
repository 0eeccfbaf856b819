/*
 * Runs the game as a child process and exchanges console lines with it one at a time, so that a
 * caller can choose each command from the last reply. The constructor joins the two by a pair of
 * pipes, Send writes a line and waits for its answer, and Close ends the child's input and
 * collects its exit status. The destructor closes first and then deletes the session's directory,
 * which holds the game's data and its error output.
 */
#include "ConsoleSession.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace scenario {

ConsoleSession::ConsoleSession(const std::vector<std::string>& args) {
    char dirTemplate[] = "/tmp/ringout-session-XXXXXX";
    dir_ = mkdtemp(dirTemplate);
    // A reply read after the program has gone must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    std::vector<std::string> words{RINGOUT_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    words.insert(words.end(), {"--data-dir", dir_ + "/data"});
    const std::string err = dir_ + "/err.txt";
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        FILE* errFile = std::fopen(err.c_str(), "w");
        if (errFile) dup2(fileno(errFile), STDERR_FILENO);
        // The child must drop its copy of the writing end of its own input, or it would never see
        // that input end.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
}

ConsoleSession::~ConsoleSession() {
    Close();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

// Blocks until a full line arrives, so blank and comment lines, which get no reply, must not be
// sent. Null means the pipe is closed or failed.
nlohmann::ordered_json ConsoleSession::Send(const std::string& line) {
    const std::string text = line + "\n";
    if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        return nullptr;
    for (;;) {
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string reply = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return nlohmann::ordered_json::parse(reply, nullptr, false);
        }
        char buffer[65536];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return nullptr;
        // One read may bring part of a line or several lines, so what is left waits in pending_
        // for the next call.
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

int ConsoleSession::Close() {
    // Ending the input comes before waitpid, because the child would otherwise go on waiting for
    // commands and neither side would finish.
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (out_ >= 0) close(out_);
    out_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ConsoleSession::stderrText() const {
    std::ifstream in(dir_ + "/err.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace scenario
