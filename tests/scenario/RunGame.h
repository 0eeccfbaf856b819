#pragma once
// Runs the ringout program with arguments and a console script; collects its output.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

struct RunResult {
    int exitStatus = -1;
    std::vector<std::string> lines;  // standard output, one entry per line
    std::string stderrText;
    nlohmann::ordered_json Reply(size_t i) const {
        return nlohmann::ordered_json::parse(lines.at(i));
    }
};

struct RunSetup {
    std::vector<std::string> env;  // `env` words before the program: "-u NAME", "NAME=value"
    bool dataDir = true;           // give a fresh --data-dir unless args name one
};

// `script` goes to standard input. A fresh data directory is used unless args name one.
RunResult RunGame(const std::vector<std::string>& args, const std::string& script,
                  const RunSetup& setup = {});

}  // namespace scenario
