/*
 * Forks a child with redirected standard streams, reads its output through a pipe and reaps it.
 * Wait clears pid_, so a later Kill, Wait or destructor finds no child left to signal. Output left
 * unread can fill the pipe and block the child, so drain it with ReadLine before calling Wait on
 * its own.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace crash {

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& scriptPath, const std::string& errPath, bool asNobody) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        int in = open(scriptPath.c_str(), O_RDONLY);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit ends the child without running the exit handlers or flushing the stream buffers it
        // inherited from the parent.
        if (in < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(pipeFds[1], 1);
        dup2(err, 2);
        close(pipeFds[0]);
        const uid_t nobody = 65534;
        // The group must change first, since giving up root also gives up the right to change it.
        if (asNobody && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    // While the parent holds a write end, read would not report the end of output after the child
    // exits.
    close(pipeFds[1]);
    out_ = pipeFds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) close(out_);
}

bool GameProcess::ReadLine(std::string& line) {
    for (;;) {
        auto end = pending_.find('\n');
        // With "ab\ncd" pending, this returns "ab" and keeps "cd" for the next call; a last line
        // without a newline is never returned.
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        char buffer[4096];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

void GameProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Wait();
}

int GameProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace crash
