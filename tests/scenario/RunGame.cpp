/*
 * Runs the program through the shell with its input, output and errors redirected to files in a
 * new temporary folder, then returns what those files hold. Environment words, arguments and paths
 * are quoted on the way into the command, which leaves the separators as the shell's only syntax.
 * The folder is deleted before returning, so a default data directory never outlives its call.
 */
#include "RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenario {

namespace {
// A quote inside the word closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('\'');
    for (char c : s) {
        if (c == '\'') {
            out.append("'\\''");
        } else {
            out.push_back(c);
        }
    }
    out.push_back('\'');
    return out;
}
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

RunResult RunGame(const std::vector<std::string>& args, const std::string& script,
                  const RunSetup& setup) {
    char dirTemplate[] = "/tmp/ringout-scenario-XXXXXX";
    std::string dir = mkdtemp(dirTemplate);
    std::string in = dir + "/in.txt", out = dir + "/out.txt", err = dir + "/err.txt";
    // The unnamed stream closes at the end of this statement, so the script is written out before
    // the program reads it.
    std::ofstream(in) << script;
    std::string cmd = "env";
    // Starts true when the setup wants no data folder, which keeps the flag from being added
    // below.
    bool hasDataDir = !setup.dataDir;
    // Appended piece by piece: g++ 12 warns falsely on `" " + std::string` at -O2.
    auto add = [&cmd](const char* sep, const std::string& word) {
        cmd.append(sep);
        cmd.append(Quote(word));
    };
    for (auto& e : setup.env) add(" ", e);
    add(" ", RINGOUT_BINARY);
    for (auto& a : args) {
        add(" ", a);
        hasDataDir |= a == "--data-dir";
    }
    if (!hasDataDir) add(" --data-dir ", dir + "/data");
    add(" <", in);
    add(" >", out);
    add(" 2>", err);
    RunResult r;
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
    // 256.
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
    r.stderrText = ReadFile(err);
    std::string cleanup = "rm -rf ";
    cleanup.append(Quote(dir));
    std::system(cleanup.c_str());
    return r;
}

}  // namespace scenario
