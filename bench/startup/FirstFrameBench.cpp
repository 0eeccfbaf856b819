// The windowed game from its process start to its first presents: the start-up card, and
// the first frame of the first scene (the title). Each repetition starts the program
// afresh with `--frames 1` and a data folder of its own, and reads the lines it writes at
// those presents (RINGOUT_MARK_PRESENTS). Run it on a display, e.g. under
// xvfb-run -a -s "-screen 0 1280x720x24". In turn with it (so that both meet the machine at
// the same moments) starts a program that only opens a window and presents an empty frame:
// its figures (empty_window_*) are the floor under the game's. With RINGOUT_BENCH_BASELINE
// naming another build of the game, that one takes its turn too (baseline_*).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double cardMs = -1, firstFrameMs = -1, exitMs = -1;
    int status = -1;
};

// Starts the game with its standard error on a pipe, notes when each mark arrives and
// when it exits.
Launch StartOnce(const std::string& program, const std::string& dataDir) {
    Launch out;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args = {program, "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return out;
    }
    auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    FILE* err = fdopen(pipeFds[0], "r");
    char line[512];
    while (err && fgets(line, sizeof line, err)) {
        if (std::strstr(line, "ringout: presented startup card")) out.cardMs = since();
        if (std::strstr(line, "ringout: presented first scene frame")) out.firstFrameMs = since();
    }
    if (err) fclose(err);
    waitpid(pid, &out.status, 0);
    out.exitMs = since();
    return out;
}

// One start in a data folder of its own; false if it showed no frame.
bool StartInFreshFolder(const std::string& program, Launch& run) {
    std::string dir = (std::filesystem::temp_directory_path() / "ringout-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return false;
    run = StartOnce(program, dir);
    std::filesystem::remove_all(dir);
    return run.cardMs >= 0 && run.firstFrameMs >= 0 && run.status == 0;
}

struct Totals {
    double card = 0, first = 0, exited = 0;
    void Add(const Launch& run) {
        card += run.cardMs;
        first += run.firstFrameMs;
        exited += run.exitMs;
    }
    void Report(benchmark::State& state, const std::string& prefix) const {
        double n = static_cast<double>(state.iterations());
        state.counters[prefix + "card_ms"] = card / n;
        state.counters[prefix + "first_scene_frame_ms"] = first / n;
        state.counters[prefix + "exit_ms"] = exited / n;
    }
};

void BM_WindowedFirstFrame(benchmark::State& state) {
    setenv("RINGOUT_MARK_PRESENTS", "1", 1);
    struct Program {
        std::string path, prefix;
        Totals totals;
    };
    // The game, the empty window (its first frame is the floor), a baseline build if named.
    std::vector<Program> programs = {{RINGOUT_PROGRAM, "", {}},
                                     {EMPTY_WINDOW_PROGRAM, "empty_window_", {}}};
    if (const char* baseline = std::getenv("RINGOUT_BENCH_BASELINE"))
        programs.push_back({baseline, "baseline_", {}});
    for (auto _ : state) {
        for (Program& p : programs) {
            Launch run;
            if (!StartInFreshFolder(p.path, run)) {
                state.SkipWithError(("no frame from " + p.path + " (is there a display?)").c_str());
                return;
            }
            if (&p == &programs.front()) state.SetIterationTime(run.cardMs / 1000);
            p.totals.Add(run);
        }
    }
    for (const Program& p : programs) p.totals.Report(state, p.prefix);
}
BENCHMARK(BM_WindowedFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
