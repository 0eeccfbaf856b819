#pragma once
// The ringout console as a child process that can be killed at any moment: its replies
// are read line by line, so the killer knows how far the script has gone.
#include <sys/types.h>

#include <string>
#include <vector>

namespace crash {

class GameProcess {
  public:
    // Starts `binary args...` with the script file on standard input; standard error goes
    // to errPath. As root, `asNobody` runs it as the user "nobody", for whom file
    // permissions hold.
    GameProcess(const std::string& binary, const std::vector<std::string>& args,
                const std::string& scriptPath, const std::string& errPath, bool asNobody = false);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next reply line, or false at the end of its output.
    bool ReadLine(std::string& line);
    void Kill();  // SIGKILL, then reaps the child
    int Wait();   // the exit status, or -1 when it did not exit normally

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

}  // namespace crash
