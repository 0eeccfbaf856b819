#pragma once
// The ringout console as a child process spoken to one line at a time, for scenarios that
// look at the game's state before choosing their next input (as a player looks at the
// screen). Standard error goes to a file; a fresh data directory is used.
#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

class ConsoleSession {
  public:
    explicit ConsoleSession(const std::vector<std::string>& args);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // Sends one command and returns its reply; null once the program has gone.
    nlohmann::ordered_json Send(const std::string& line);
    // Ends the input and waits: the exit status, or -1 when it did not exit normally.
    int Close();
    std::string stderrText() const;

  private:
    std::string dir_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
};

}  // namespace scenario
