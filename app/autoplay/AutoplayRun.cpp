/*
 * Drives the game frame by frame with the built-in player or a recorded replay, headless in a loop
 * of its own or through calls around a window's loop. Input is fed before the engine steps;
 * afterwards the result is checked and the recorder writes down what was fed. Recording and
 * playback count finished frames alike and take the same StateHash, which is what makes their
 * checkpoints comparable. WindowDriver also swaps the data folder while the attract mode plays,
 * and restores it before the title loads again.
 */
#include "app/autoplay/AutoplayRun.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/autoplay/InputTap.h"
#include "app/console/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RoundKeys.h"

namespace autoplay {

namespace {

// Headless play steps by this length however long a frame really takes.
constexpr double kFrame = 1.0 / 60.0;

// The data files a replay carries: what the run read at its start decides what it did.
std::vector<std::string> DataFileNames() {
    // Only the file name is kept, because a replay puts the files into another folder.
    return {"prefs.json", std::filesystem::path(RoundKeys::SaveFilePath()).filename().string()};
}

// What the run came to, on standard error and (when asked) as the JSON report. False when
// the report could not be written.
bool ReportRun(Autoplayer& bot, const std::string& reportPath) {
    // Finish comes before the report is read or written, so the ending and totals below are the
    // final ones.
    bot.Finish();
    const Report& r = bot.report();
    std::cerr << "ringout: autoplay " << r.ending << " after " << r.frames << " frames, round "
              << r.roundsReached << ", " << r.hits.size() << " hits, " << r.deaths.size()
              << " deaths\n";
    if (reportPath.empty()) return true;
    std::ofstream out(reportPath, std::ios::trunc);
    r.Write(out);
    if (out) return true;
    std::cerr << "ringout: cannot write the report " << reportPath << "\n";
    return false;
}

bool Stuck(const Autoplayer& bot) {
    // Searching backwards from position 0 can match only at the start: "stuck in round 4" counts,
    // an ending with the word further in does not.
    return bot.report().ending.rfind("stuck", 0) == 0;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DataFilesNow() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : DataFileNames()) {
        const std::string file = eng::Files::Combine(eng::Files::persistentDataPath(), name);
        // A file that cannot be read is left out, so a replay of that run starts without it too.
        if (auto text = eng::Files::ReadAllText(file)) files.emplace_back(name, *text);
    }
    return files;
}

std::string StateHash() {
    const auto dump = console::BuildDump();
    auto hash = dump.find("hash");
    return hash != dump.end() && hash->is_string() ? hash->get<std::string>() : std::string();
}

// Must be called before the run changes its data files, since they are read here. The tap holds
// `this`, so the recorder has to stay where it is in memory until Close removes the tap.
bool Recorder::Open(const std::string& path, unsigned long long seed, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the replay " + path;
        return false;
    }
    Replay header;
    header.seed = seed;
    header.files = DataFilesNow();
    WriteHeader(out_, header);
    tap_ = InputTap::Add([this](const eng::FedInput& in) {
        ReplayAction a;
        a.input = in;
        pending_.push_back(std::move(a));
    });
    open_ = true;
    return true;
}

void Recorder::Command(const std::string& line) {
    if (!open_) return;
    ReplayAction a;
    a.kind = ReplayAction::Kind::Command;
    a.command = line;
    // Commands share one queue with the inputs, which keeps their order within the frame for
    // playback.
    pending_.push_back(std::move(a));
}

// The actions are written ahead of their frame, as playback feeds them before it runs that frame.
void Recorder::FrameDone(double dt) {
    if (!open_) return;
    for (const ReplayAction& a : pending_) WriteAction(out_, a);
    pending_.clear();
    // The frame as the game stepped it: a window's hitch of seconds was one of 1/3 s.
    WriteFrame(out_, std::clamp(dt, 0.0, eng::Runtime::kLongestStep));
    // Counted before the test, so a checkpoint's number is that of frames finished, as in
    // ReplayPlayer::AfterFrame.
    if (++frames_ % kCheckpointEvery == 0) WriteCheckpoint(out_, {frames_, StateHash()});
}

// Does nothing unless Open succeeded, and nothing on a second call. Actions still pending belong
// to a frame that did not finish, and are not written.
void Recorder::Close() {
    if (!open_) return;
    InputTap::Remove(tap_);
    WriteEnd(out_, {frames_, StateHash()});
    open_ = false;
}

bool PrepareReplayData(const Replay& replay, const std::string& dataDir, std::string& error) {
    if (dataDir.empty()) {
        error = "cannot make a data folder for the replay";
        return false;
    }
    eng::Files::SetDataDir(dataDir);
    for (const auto& [name, text] : replay.files) {
        if (!eng::Files::WriteAllText(eng::Files::Combine(dataDir, name), text)) {
            error = "cannot write " + name + " into " + dataDir;
            return false;
        }
    }
    // Comes last: a reload before the loop would find the folder without the recorded prefs.json.
    eng::Prefs::Reload();
    return true;
}

// Call only while done() is false, as the index is not checked. It leaves `next_` alone;
// AfterFrame moves it on, so the two must be called in pairs.
double ReplayPlayer::BeforeFrame() {
    const ReplayFrame& f = replay_.frames[next_];
    for (const ReplayAction& a : f.actions) {
        if (a.kind == ReplayAction::Kind::Command) {
            console_.Handle(a.command);
            continue;
        }
        const eng::FedInput& in = a.input;
        // One record serves all kinds: `down` also carries focus and pad connection, `key` the
        // pad's button or axis, and the touch position the mouse's.
        switch (in.kind) {
            case eng::FedInput::Kind::Touch:
                eng::Input::FeedTouch(in.touch);
                break;
            case eng::FedInput::Kind::Key:
                eng::Input::SetKey(in.key, in.down);
                break;
            case eng::FedInput::Kind::Focus:
                eng::Input::FeedFocus(in.down);
                break;
            case eng::FedInput::Kind::PadConnected:
                eng::Input::SetPadConnected(in.down);
                break;
            case eng::FedInput::Kind::PadButton:
                eng::Input::SetPadButton(in.key, in.down);
                break;
            case eng::FedInput::Kind::PadAxis:
                eng::Input::SetPadAxis(in.key, in.value);
                break;
            case eng::FedInput::Kind::MousePosition:
                eng::Input::FeedMousePosition(in.touch.position);
                break;
        }
    }
    return f.dt;
}

bool ReplayPlayer::AfterFrame() {
    // The first frame turns 0 into 1, the number the recorder gave it.
    const long long frame = static_cast<long long>(++next_);
    // The maximum keeps the furthest round when a later game starts again from a lower one.
    if (GameManager::GM) roundReached_ = std::max(roundReached_, GameManager::GM->StageNum);
    // A loop, so that several checkpoints on one frame are all compared. They must be in ascending
    // frame order, because only the next one is looked at.
    while (checkpoint_ < replay_.checkpoints.size() &&
           replay_.checkpoints[checkpoint_].frame == frame) {
        const std::string now = StateHash();
        if (now != replay_.checkpoints[checkpoint_].hash) {
            // The last checkpoint that matched bounds the search: with checkpoints at 100 and 200
            // and a mismatch at 200, the message names 100 and 200; a mismatch at the first names
            // 0 and 100.
            const long long since =
                checkpoint_ == 0 ? 0 : replay_.checkpoints[checkpoint_ - 1].frame;
            divergence_ = "the replay diverges between frames " + std::to_string(since) + " and " +
                          std::to_string(frame) + " (hash " + now + ", recorded " +
                          replay_.checkpoints[checkpoint_].hash + ")";
            return false;
        }
        ++checkpoint_;
    }
    return true;
}

std::optional<Replay> LoadReplay(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string why;
    auto replay = ReadReplay(in, why);
    // ReadReplay does not know the path, so it is put before the reason here.
    if (!replay) error = path + ": " + why;
    return replay;
}

int RunHeadlessAutoplay(const app::Options& o, const std::function<void()>& openFirstScene) {
    Autoplayer bot({.immortal = o.immortal, .rounds = o.rounds, .seed = o.seed, .skill = o.skill});
    Recorder recorder;
    std::string error;
    if (!o.record.empty()) {
        // Opened ahead of the first scene, so the replay carries the files as the run found them,
        // and a path that cannot be written ends the program before anything is played.
        if (!recorder.Open(o.record, o.seed, error)) {
            std::cerr << "ringout: " << error << "\n";
            return 1;
        }
        bot.SetCommandListener([&recorder](const std::string& line) { recorder.Command(line); });
    }
    openFirstScene();
    // A negative frame limit means none: only the bot then ends the loop.
    for (long long frame = 0; !bot.done() && (o.frames < 0 || frame < o.frames); ++frame) {
        bot.BeforeFrame();
        // Only the engine's step is timed. The measured time goes to the bot, while the game and
        // the recorder get the fixed length.
        auto start = std::chrono::steady_clock::now();
        eng::Engine::Frame(kFrame);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bot.AfterFrame(took.count());
        recorder.FrameDone(kFrame);
    }
    // Closed before ReportRun calls Finish, so the end hash is taken straight after the last
    // frame.
    recorder.Close();
    if (!ReportRun(bot, o.report)) return 1;
    return Stuck(bot) ? 1 : 0;
}

int RunHeadlessReplay(Replay replay) {
    ReplayPlayer player(std::move(replay));
    while (!player.done()) {
        eng::Engine::Frame(player.BeforeFrame());
        if (!player.AfterFrame()) {
            std::cerr << "ringout: " << player.divergence() << "\n";
            return 1;
        }
    }
    std::cerr << "ringout: the replay matches: " << player.frames() << " frames, hash "
              << StateHash() << "\n";
    // The round alone goes to standard output, so a caller can read it apart from the messages.
    std::cout << "round reached " << player.roundReached() << "\n";
    return 0;
}

// The options are kept by reference and must outlive the driver.
WindowDriver::WindowDriver(const app::Options& o, std::optional<Replay> replay) : options_(o) {
    if (replay) replay_.emplace(std::move(*replay));
    if (o.autoplay)
        bot_.emplace(
            Settings{.immortal = o.immortal, .rounds = o.rounds, .seed = o.seed, .skill = o.skill});
}

bool WindowDriver::Start(std::string& error) {
    if (options_.record.empty()) return true;
    if (!recorder_.Open(options_.record, options_.seed, error)) return false;
    if (bot_) bot_->SetCommandListener([this](const std::string& l) { recorder_.Command(l); });
    return true;
}

double WindowDriver::BeforeFrame(double measuredDt, bool personActed) {
    // A replay shuts out everything below: the person's input neither stops it nor starts the
    // attract mode. Once played out, it lets frames run at their measured length.
    if (replay_) return replay_->done() ? measuredDt : replay_->BeforeFrame();
    constexpr double kAttractAfter = 30;
    if (personActed) {
        idleSeconds_ = 0;
        // The attract mode is tested first because it has a bot too; a bot without an attract
        // folder is the --autoplay one, whose run is to be reported.
        if (attractFolder_) {
            EndAttract();
            eng::SceneManager::LoadSceneNow("Title");
        } else if (bot_) {
            bot_->HandBack();
            // What it played before the person took over is the run --autoplay reports.
            if (options_.autoplay && !reported_ && !ReportRun(*bot_, options_.report)) status_ = 1;
            reported_ = true;
            bot_.reset();
        }
    } else {
        idleSeconds_ += measuredDt;
    }
    // Fetched only now, since the branch above may have loaded another scene.
    eng::Scene* scene = eng::Runtime::activeScene();
    // Idle time counts in every scene and goes on while a bot plays. After 30 s untouched
    // elsewhere, reaching the title starts the attract mode at once, and so does the title's
    // return after an attract run that ended by itself.
    if (!bot_ && idleSeconds_ >= kAttractAfter && scene && scene->name() == "Title") StartAttract();
    if (bot_) bot_->BeforeFrame();
    return measuredDt;
}

void WindowDriver::AfterFrame(double dt) {
    // Recorded before the bot is finished, which may load another scene and so change the state
    // that a checkpoint hashes.
    recorder_.FrameDone(dt);
    if (bot_) {
        bot_->AfterFrame(dt);
        if (bot_->done()) FinishBot();
    }
    // Once finished, the replay must not be advanced again, though the window may still run
    // frames.
    if (!replay_ || finished_) return;
    if (!replay_->AfterFrame()) {
        std::cerr << "ringout: " << replay_->divergence() << "\n";
        finished_ = true;
        status_ = 1;
    } else if (replay_->done()) {
        std::cerr << "ringout: the replay matches: " << replay_->frames() << " frames, hash "
                  << StateHash() << "\n";
        std::cout << "round reached " << replay_->roundReached() << "\n";
        finished_ = true;
    }
}

void WindowDriver::StartAttract() {
    // Whatever the person's last moves are still on their way to the disk goes there first.
    eng::Prefs::Flush();
    records::Records::Flush();
    attractFolder_.emplace();
    if (attractFolder_->path().empty()) {
        // No folder of its own: no attract mode, rather than one that plays the person's run.
        attractFolder_.reset();
        // Waits another 30 s before the next try, instead of trying to make a folder every frame.
        idleSeconds_ = 0;
        return;
    }
    // Noted before SetDataDir changes the current path; EndAttract needs it to find the way back.
    personFolder_ = eng::Files::persistentDataPath();
    eng::Files::SetDataDir(attractFolder_->path());
    bot_.emplace(Settings{.seed = options_.seed});  // the title's attract mode plays well
    if (!options_.record.empty())
        bot_->SetCommandListener([this](const std::string& l) { recorder_.Command(l); });
}

// The order matters: the bot lets go, its scene closes, pending writes go to the attract folder,
// and only then does the person's folder return and get read again. A flush after the switch would
// put the attract run's data among the person's.
void WindowDriver::EndAttract() {
    if (bot_) bot_->HandBack();
    bot_.reset();
    // Its scene closes while its folder is still the data folder: what a closing run
    // writes (records, time played) stays there.
    eng::Runtime::SwitchTo(std::make_unique<eng::Scene>("Empty"));
    eng::Prefs::Flush();
    records::Records::Flush();
    eng::Files::SetDataDir(personFolder_);
    eng::Prefs::Reload();
    records::Records::Reload();
    // Given up last, when the data folder no longer points at it.
    attractFolder_.reset();
}

void WindowDriver::FinishBot() {
    if (attractFolder_) {
        EndAttract();
        eng::SceneManager::LoadSceneNow("Title");
        return;
    }
    // --autoplay ends the program as a headless run does, with its report.
    if (options_.autoplay && !reported_) {
        reported_ = true;
        // ReportRun stands first so that a stuck run still gets its report; the other way round,
        // the || would skip it.
        if (!ReportRun(*bot_, options_.report) || Stuck(*bot_)) status_ = 1;
        finished_ = true;
    }
    bot_.reset();
}

// `reported_` keeps a run that has finished or been handed back from being reported again.
void WindowDriver::Close() {
    if (attractFolder_) EndAttract();
    // Closed before the run was done (--frames, the window shut): what it played so far.
    if (bot_ && options_.autoplay && !reported_) {
        reported_ = true;
        if (!ReportRun(*bot_, options_.report)) status_ = 1;
    }
    recorder_.Close();
}

}  // namespace autoplay
