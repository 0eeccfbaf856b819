#include "app/autoplay/DailyRecorder.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/InputTap.h"
#include "app/autoplay/ReplayFile.h"
#include "app/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/records/DailyRun.h"
#include "game/records/RecordsBook.h"

namespace autoplay {

namespace {

namespace fs = std::filesystem;

constexpr long long kWriteEvery = 30 * kCheckpointEvery;

struct Recording {
    enum class Stage { Off, Armed, On } stage = Stage::Off;
    std::string date;
    std::string path;
    std::ostringstream text;  // everything noted so far
    std::string kept;         // the text up to the last hash noted
    Checkpoint last;
    std::vector<ReplayAction> pending;
    long long frames = 0;
    int tap = 0;
};

Recording& R() {
    static Recording r;
    return r;
}

eng::BackgroundWriter& Writer() {
    static eng::BackgroundWriter writer;
    return writer;
}

bool installed = false;

void Stop();

// The data files as the attempt found them, then the line that begins the day's run.
void Arm() {
    Stop();
    Recording& r = R();
    eng::Prefs::Flush();
    r = Recording{};
    r.stage = Recording::Stage::Armed;
    r.date = daily::Date();
    Replay header;
    header.seed = daily::Seed();
    header.files = DataFilesNow();
    WriteHeader(r.text, header);
    ReplayAction begin;
    begin.kind = ReplayAction::Kind::Command;
    begin.command = "daily " + r.date;
    WriteAction(r.text, begin);
}

// The replays of days past the last kDaysKept go; the first free attempt number is taken.
std::string NextPath(const std::string& date) {
    const std::string folder = DailyRecorder::Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    const long today = daily::DayNumber(date);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string day = name.substr(0, 10);
        if (name.size() > 10 && daily::IsDate(day) &&
            daily::DayNumber(day) <= today - records::kDaysKept) {
            std::error_code gone;
            fs::remove(it->path(), gone);
        }
    }
    for (int n = 1;; ++n) {
        const std::string path =
            eng::Files::Combine(folder, date + "-" + std::to_string(n) + ".replay");
        if (!fs::exists(path, ec)) return path;
    }
}

void Save(const Recording& r) {
    std::ostringstream end;
    WriteEnd(end, r.last);
    Writer().Submit(r.path, r.kept + end.str());
}

void Start() {
    Recording& r = R();
    r.path = NextPath(r.date);
    r.last = {0, StateHash()};
    r.kept = r.text.str();
    r.tap = InputTap::Add([](const eng::FedInput& in) {
        ReplayAction a;
        a.input = in;
        R().pending.push_back(std::move(a));
    });
    r.stage = Recording::Stage::On;
    Save(r);
}

void Stop() {
    Recording& r = R();
    if (r.stage == Recording::Stage::On) {
        InputTap::Remove(r.tap);
        Save(r);
    }
    r.stage = Recording::Stage::Off;
}

void FrameDone() {
    Recording& r = R();
    for (const ReplayAction& a : r.pending) WriteAction(r.text, a);
    r.pending.clear();
    WriteFrame(r.text, eng::Time::realDeltaTime);
    if (++r.frames % kCheckpointEvery != 0) return;
    r.last = {r.frames, StateHash()};
    WriteCheckpoint(r.text, r.last);
    r.kept = r.text.str();
    if (r.frames % kWriteEvery == 0) Save(r);
}

// What a console script does to the game goes into the replay as the console line it was;
// lines that only step frames, look or leave are the replay's own business.
void HeardLine(const std::string& line) {
    Recording& r = R();
    if (r.stage != Recording::Stage::On) return;
    const std::string word = line.substr(0, line.find(' '));
    for (const char* skipped :
         {"frames", "seconds", "dump", "screenshot", "quit", "locate", "daily"})
        if (word == skipped) return;
    ReplayAction a;
    a.kind = ReplayAction::Kind::Command;
    a.command = line;
    r.pending.push_back(std::move(a));
}

void AtEndOfFrame(eng::Scene& scene) {
    if (&scene != eng::Runtime::activeScene()) return;  // once a frame, not for each scene
    Recording& r = R();
    const bool playing = daily::Active() && scene.name() == "PlayScene";
    switch (r.stage) {
        case Recording::Stage::Off:
            return;
        case Recording::Stage::Armed:
            // The play scene was built in this frame: the replay's frames are the ones after.
            if (playing) Start();
            return;
        case Recording::Stage::On:
            if (playing)
                FrameDone();
            else
                Stop();
            return;
    }
}

}  // namespace

std::string DailyRecorder::Folder() {
    return eng::Files::Combine(eng::Files::persistentDataPath(), "daily");
}

void DailyRecorder::Install() {
    if (installed) return;
    installed = true;
    daily::SetBeginListener(Arm);
    console::SetLineObserver(HeardLine);
    eng::Runtime::AddHook(eng::FramePhase::EndOfFrame, AtEndOfFrame);
}

void DailyRecorder::Finish() {
    Stop();
    Writer().Flush();
}

}  // namespace autoplay
