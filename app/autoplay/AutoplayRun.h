#pragma once
// The runs that the built-in player and the replays drive: headless to the end as fast as
// the machine allows, or beside the window's own frame loop.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "app/TempDataDir.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ReplayFile.h"

namespace autoplay {

// The data files a replay carries, as they are now (name in the data folder, text): what a
// run reads at its start decides what it does.
std::vector<std::pair<std::string, std::string>> DataFilesNow();

// The state hash the console's dump reports, as text.
std::string StateHash();

// Writes a replay while a run goes on: the data files as found, then each frame's inputs.
class Recorder {
  public:
    bool Open(const std::string& path, unsigned long long seed, std::string& error);
    void Command(const std::string& line);
    // Call after each frame with its length; notes the hash every kCheckpointEvery frames.
    void FrameDone(double dt);
    void Close();

  private:
    std::ofstream out_;
    std::vector<ReplayAction> pending_;
    long long frames_ = 0;
    int tap_ = 0;
    bool open_ = false;
};

// Plays a replay back frame by frame and checks its hashes.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}
    bool done() const { return next_ >= replay_.frames.size(); }
    // Feeds frame `next`'s inputs and returns its length; then the caller runs the frame.
    double BeforeFrame();
    // After the frame: false once a hash differs (`divergence` says where).
    bool AfterFrame();
    const std::string& divergence() const { return divergence_; }
    long long frames() const { return static_cast<long long>(replay_.frames.size()); }
    // The furthest round a play scene had loaded (0: none was played).
    int roundReached() const { return roundReached_; }

  private:
    Replay replay_;
    console::Console console_;
    size_t next_ = 0;
    size_t checkpoint_ = 0;
    int roundReached_ = 0;
    std::string divergence_;
};

// Reads a replay file; nullopt with the reason.
std::optional<Replay> LoadReplay(const std::string& path, std::string& error);

// The window's side of it: --autoplay, the title's attract mode (the built-in player
// takes over after 30 s untouched; any touch, key or button hands control back),
// --record and --replay. The attract mode plays in a data folder of its own, as a new
// player: the person's saved run, seeds, stats and records are neither read nor changed
// by it, and when it ends (a touch, its run over, the window shut) the person's folder
// is back and, unless the window is closing, the title with it.
class WindowDriver {
  public:
    WindowDriver(const app::Options& o, std::optional<Replay> replay);
    bool Start(std::string& error);
    // Before each frame, after the window's events: the frame's length to run.
    double BeforeFrame(double measuredDt, bool personActed);
    void AfterFrame(double dt);
    // A replay that has played out or diverged ends the program, and so does the end of
    // the --autoplay run (its report written).
    bool finished() const { return finished_; }
    int status() const { return status_; }
    void Close();

  private:
    void FinishBot();
    void StartAttract();
    void EndAttract();

    const app::Options& options_;
    std::optional<ReplayPlayer> replay_;
    std::optional<Autoplayer> bot_;
    Recorder recorder_;
    std::optional<app::TempDataDir> attractFolder_;  // while the attract mode plays
    std::string personFolder_;                       // the folder it stands in for
    double idleSeconds_ = 0;
    bool finished_ = false;
    bool reported_ = false;  // the --autoplay run's report is out
    int status_ = 0;
};

// --headless --autoplay: plays until the run ends (or --frames N have run); writes the
// report. Exit 0 unless the run hung, or the report could not be written.
// `openFirstScene` runs once the recorder (if any) has noted the data files.
int RunHeadlessAutoplay(const app::Options& o, const std::function<void()>& openFirstScene);
// --headless --replay: exit 0 when every hash matches, 1 with the frames where it diverged.
// The replay's data files were written by PrepareReplayData before the first scene opened.
int RunHeadlessReplay(Replay replay);
// Makes `dataDir` (a fresh folder) the data folder, holding the files the recorded run
// started with; false with the reason.
bool PrepareReplayData(const Replay& replay, const std::string& dataDir, std::string& error);

}  // namespace autoplay
