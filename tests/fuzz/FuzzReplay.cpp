// A replay file as `--replay` finds it: any bytes at all. What reads must survive being
// written back by the recorder's own writers and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/ReplayFile.h"

namespace {

using autoplay::Replay;
using autoplay::ReplayAction;

// The replay as the recorder writes it: the header, then each frame's actions and its
// frame line, the hashes where they stand, the last one as the end line.
std::string Written(const Replay& r) {
    std::ostringstream out;
    autoplay::WriteHeader(out, r);
    std::size_t next = 0;
    auto hashesAt = [&](long long frame) {
        for (; next < r.checkpoints.size() && r.checkpoints[next].frame == frame; ++next) {
            if (next + 1 == r.checkpoints.size())
                autoplay::WriteEnd(out, r.checkpoints[next]);
            else
                autoplay::WriteCheckpoint(out, r.checkpoints[next]);
        }
    };
    hashesAt(0);
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        for (const ReplayAction& a : r.frames[i].actions) autoplay::WriteAction(out, a);
        autoplay::WriteFrame(out, r.frames[i].dt);
        hashesAt(static_cast<long long>(i + 1));
    }
    return out.str();
}

// A console line as the console reads it: its words. Spaces round them (a trailing CR,
// which a reader of CRLF text takes off) change nothing the command does.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool SameAction(const ReplayAction& a, const ReplayAction& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == ReplayAction::Kind::Command) return Words(a.command) == Words(b.command);
    const eng::FedInput &x = a.input, &y = b.input;
    return x.kind == y.kind && x.key == y.key && x.down == y.down && x.value == y.value &&
           x.touch.id == y.touch.id && x.touch.phase == y.touch.phase &&
           x.touch.position.x == y.touch.position.x && x.touch.position.y == y.touch.position.y &&
           x.touch.mouse == y.touch.mouse;
}

bool Same(const Replay& a, const Replay& b) {
    if (a.seed != b.seed || a.files != b.files || a.frames.size() != b.frames.size() ||
        a.checkpoints.size() != b.checkpoints.size())
        return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const auto &f = a.frames[i], &g = b.frames[i];
        if (f.dt != g.dt || f.actions.size() != g.actions.size()) return false;
        for (std::size_t j = 0; j < f.actions.size(); ++j)
            if (!SameAction(f.actions[j], g.actions[j])) return false;
    }
    for (std::size_t i = 0; i < a.checkpoints.size(); ++i)
        if (a.checkpoints[i].frame != b.checkpoints[i].frame ||
            a.checkpoints[i].hash != b.checkpoints[i].hash)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto replay = autoplay::ReadReplay(in, error);
    if (!replay) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // The player plays every frame and checks the last hash: a replay has both.
    if (replay->checkpoints.empty()) __builtin_trap();
    std::istringstream again(Written(*replay));
    auto reread = autoplay::ReadReplay(again, error);
    if (!reread || !Same(*replay, *reread)) __builtin_trap();
    return 0;
}
