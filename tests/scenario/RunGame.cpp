#include "RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenario {

namespace {
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

RunResult RunGame(const std::vector<std::string>& args, const std::string& script) {
    char dirTemplate[] = "/tmp/ringout-scenario-XXXXXX";
    std::string dir = mkdtemp(dirTemplate);
    std::string in = dir + "/in.txt", out = dir + "/out.txt", err = dir + "/err.txt";
    std::ofstream(in) << script;
    std::string cmd = Quote(RINGOUT_BINARY);
    bool hasDataDir = false;
    for (auto& a : args) {
        cmd += " " + Quote(a);
        hasDataDir |= a == "--data-dir";
    }
    if (!hasDataDir) cmd += " --data-dir " + Quote(dir + "/data");
    cmd += " <" + Quote(in) + " >" + Quote(out) + " 2>" + Quote(err);
    RunResult r;
    int status = std::system(cmd.c_str());
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
    r.stderrText = ReadFile(err);
    std::system(("rm -rf " + Quote(dir)).c_str());
    return r;
}

}  // namespace scenario
