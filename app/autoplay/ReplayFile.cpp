/*
 * Writes a recorded run as lines of text and reads it back, checking each line on the way. The
 * writers expect to be called in file order: the header, then for each frame its actions and its
 * frame line, with checkpoints between frames and the end line last. ReadReplay collects actions
 * in a pending frame until a frame line closes it, and checks hash lines against the number of
 * frames closed so far. The first line it cannot accept stops the reading with a message, so no
 * partial replay is returned. Number formats are chosen so that values survive the round trip
 * exactly.
 */
#include "app/autoplay/ReplayFile.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ParseNumber.h"

namespace autoplay {

namespace {

const char* PhaseName(eng::TouchPhase p) {
    switch (p) {
        case eng::TouchPhase::Began:
            return "down";
        case eng::TouchPhase::Moved:
            return "move";
        case eng::TouchPhase::Ended:
            return "up";
        case eng::TouchPhase::Cancelled:
            return "cancel";
    }
    // Reached only by a value outside the enum; it still gives a word ParsePhase accepts.
    return "up";
}

// The words must match PhaseName's. On an unknown word `out` is left as it was.
bool ParsePhase(const std::string& s, eng::TouchPhase& out) {
    if (s == "down")
        out = eng::TouchPhase::Began;
    else if (s == "move")
        out = eng::TouchPhase::Moved;
    else if (s == "up")
        out = eng::TouchPhase::Ended;
    else if (s == "cancel")
        out = eng::TouchPhase::Cancelled;
    else
        return false;
    return true;
}

// One to 32 hex digits, in either case. The cast matters because isxdigit is undefined for a
// negative char.
bool IsHash(const std::string& s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// One name inside the data folder: no '/', not a dot name, no space or control character
// (the line holds it as one word), and short enough for any file system. The recorder's
// names (the saved game's holds a '?') are all such names.
bool IsPlainName(const std::string& s) {
    if (s.empty() || s == "." || s == ".." || s.size() > 255) return false;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || u <= ' ' || u == 0x7f) return false;
    }
    return true;
}

// Spaces alone are a blank line, as an empty one is: no words to read.
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// A position as the game holds it: a float, so a number beyond a float's range is no
// position (it would turn into infinity).
bool ParsePosition(const std::string& s, double& out) {
    return app::ParseFloat(s, out) && std::fabs(out) <= FLT_MAX;
}

// Splits at any run of whitespace, so extra spaces between fields do no harm.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

}  // namespace

void WriteHeader(std::ostream& out, const Replay& r) {
    out << "ringout-replay " << kReplayVersion << "\n"
        << "seed " << r.seed << "\n";
    // The JSON dump escapes line breaks and quotes, which keeps a text of many lines on one line
    // of the replay.
    for (const auto& [name, text] : r.files)
        out << "file " << name << " " << nlohmann::json(text).dump() << "\n";
}

void WriteAction(std::ostream& out, const ReplayAction& a) {
    if (a.kind == ReplayAction::Kind::Command) {
        out << "c " << a.command << "\n";
        return;
    }
    const eng::FedInput& i = a.input;
    switch (i.kind) {
        case eng::FedInput::Kind::Touch: {
            char text[112];
            // Nine significant digits are enough to bring a float back bit for bit.
            std::snprintf(text, sizeof text, "t %d %s %.9g %.9g%s\n", i.touch.id,
                          PhaseName(i.touch.phase), static_cast<double>(i.touch.position.x),
                          static_cast<double>(i.touch.position.y), i.touch.mouse ? " mouse" : "");
            out << text;
            break;
        }
        case eng::FedInput::Kind::Key:
            out << "k " << i.key << " " << (i.down ? "down" : "up") << "\n";
            break;
        case eng::FedInput::Kind::Focus:
            out << "focus " << (i.down ? 1 : 0) << "\n";
            break;
        case eng::FedInput::Kind::PadConnected:
            out << "pad " << (i.down ? 1 : 0) << "\n";
            break;
        case eng::FedInput::Kind::PadButton:
            out << "pb " << i.key << " " << (i.down ? "down" : "up") << "\n";
            break;
        case eng::FedInput::Kind::PadAxis: {
            // The name as it came, whole: it is read back as one word.
            char value[32];
            std::snprintf(value, sizeof value, "%.9g", static_cast<double>(i.value));
            out << "pa " << i.key << " " << value << "\n";
            break;
        }
        case eng::FedInput::Kind::MousePosition: {
            char text[96];
            std::snprintf(text, sizeof text, "m %.9g %.9g\n",
                          static_cast<double>(i.touch.position.x),
                          static_cast<double>(i.touch.position.y));
            out << text;
            break;
        }
    }
}

void WriteFrame(std::ostream& out, double dt) {
    // Every digit: a replay runs the very frame lengths the recording ran.
    char text[40];
    // Seventeen significant digits bring any double back exactly; fewer could change a frame's
    // length.
    std::snprintf(text, sizeof text, "f %.17g\n", dt);
    out << text;
}

// The frame is a count of frames already written, not an index: ReadReplay refuses the line if it
// differs from the frame lines above it.
void WriteCheckpoint(std::ostream& out, const Checkpoint& c) {
    out << "h " << c.frame << " " << c.hash << "\n";
}

void WriteEnd(std::ostream& out, const Checkpoint& c) {
    // The flush pushes the line out of the stream's buffer at once, since a replay without it is
    // refused as cut short.
    out << "end " << c.frame << " " << c.hash << "\n" << std::flush;
}

std::optional<Replay> ReadReplay(std::istream& in, std::string& error) {
    Replay r;
    ReplayFrame pending;
    std::string line;
    long long number = 0;
    // Sets the message and returns nullopt, so every refusal below is a single `return fail(...)`.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    // Lines may end in CRLF (a file that went through another system): the CR is dropped.
    auto next = [&in, &line] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next() || line.rfind("ringout-replay ", 0) != 0)
        return fail("not a ringout replay (it must start with \"ringout-replay 1\")");
    ++number;
    long long version = 0;
    // 15 is the length of "ringout-replay " with its space, so the rest of the line must be the
    // number.
    if (!app::ParseInt(line.substr(15), version) || version < 1)
        return fail("the version is not a number");
    if (version != kReplayVersion)
        return fail("replay version " + std::to_string(version) + " is not supported (this is " +
                    std::to_string(kReplayVersion) + ")");
    bool ended = false;
    while (next()) {
        ++number;
        // This also guarantees that Words finds at least one word, which the use of w[0] below
        // relies on.
        if (IsBlank(line)) continue;
        // Blank lines may still follow the end line; anything else is refused.
        if (ended) return fail("text after the end line");
        // Commands are taken before the split into words, so their inner spacing is kept: "c stick
        // move 0.707 0.707" gives "stick move 0.707 0.707".
        if (line.rfind("c ", 0) == 0) {
            ReplayAction a;
            a.kind = ReplayAction::Kind::Command;
            a.command = line.substr(2);
            pending.actions.push_back(std::move(a));
            continue;
        }
        if (line.rfind("file ", 0) == 0) {
            // The search starts after "file ". For "file prefs.json ..." it finds the space at 15,
            // and the name is the 10 characters from 5. Two spaces after "file" give an empty
            // name, which IsPlainName refuses.
            auto space = line.find(' ', 5);
            if (space == std::string::npos) return fail("a file line needs a name and a text");
            std::string name = line.substr(5, space - 5);
            if (!IsPlainName(name))
                return fail("a file name must be a plain name in the data folder");
            // The false turns exceptions off: bad JSON comes back as a discarded value, which is
            // not a string and so fails the next check.
            auto text = nlohmann::json::parse(line.substr(space + 1), nullptr, false);
            if (!text.is_string()) return fail("a file's text must be a JSON string");
            r.files.emplace_back(name, text.get<std::string>());
            continue;
        }
        std::vector<std::string> w = Words(line);
        const std::string& tag = w[0];
        // Fresh for each line, so nothing a failed match wrote carries over. Each branch below
        // tests tag, word count and values together; a line with a known tag but a bad value falls
        // through to the final refusal.
        ReplayAction a;
        long long id = 0, frame = 0;
        double x = 0, y = 0, dt = 0;
        if (tag == "seed" && w.size() == 2 && app::ParseInt(w[1], id) && id >= 0) {
            r.seed = static_cast<unsigned long long>(id);
        } else if (tag == "t" && (w.size() == 5 || (w.size() == 6 && w[5] == "mouse")) &&
                   app::ParseInt(w[1], id) && ParsePhase(w[2], a.input.touch.phase) &&
                   ParsePosition(w[3], x) && ParsePosition(w[4], y)) {
            a.input.kind = eng::FedInput::Kind::Touch;
            a.input.touch.id = static_cast<int>(id);
            a.input.touch.position = {static_cast<float>(x), static_cast<float>(y)};
            // A sixth word got past the condition only if it was "mouse", so the count alone
            // decides.
            a.input.touch.mouse = w.size() == 6;
            pending.actions.push_back(a);
        } else if (tag == "m" && w.size() == 3 && ParsePosition(w[1], x) &&
                   ParsePosition(w[2], y)) {
            a.input.kind = eng::FedInput::Kind::MousePosition;
            a.input.touch.position = {static_cast<float>(x), static_cast<float>(y)};
            pending.actions.push_back(a);
        } else if (tag == "pad" && w.size() == 2 && (w[1] == "0" || w[1] == "1")) {
            a.input.kind = eng::FedInput::Kind::PadConnected;
            a.input.down = w[1] == "1";
            pending.actions.push_back(a);
        } else if (tag == "pb" && w.size() == 3 && (w[2] == "down" || w[2] == "up")) {
            a.input.kind = eng::FedInput::Kind::PadButton;
            a.input.key = w[1];
            a.input.down = w[2] == "down";
            pending.actions.push_back(a);
        } else if (tag == "pa" && w.size() == 3 && app::ParseFloat(w[2], x) && x >= -1 && x <= 1) {
            a.input.kind = eng::FedInput::Kind::PadAxis;
            a.input.key = w[1];
            a.input.value = static_cast<float>(x);
            pending.actions.push_back(a);
        } else if (tag == "k" && w.size() == 3 && (w[2] == "down" || w[2] == "up")) {
            a.input.kind = eng::FedInput::Kind::Key;
            a.input.key = w[1];
            a.input.down = w[2] == "down";
            pending.actions.push_back(a);
        } else if (tag == "focus" && w.size() == 2 && (w[1] == "0" || w[1] == "1")) {
            a.input.kind = eng::FedInput::Kind::Focus;
            a.input.down = w[1] == "1";
            pending.actions.push_back(a);
        } else if (tag == "f" && w.size() == 2 && app::ParseFloat(w[1], dt) && dt >= 0 && dt <= 1) {
            // The frame line comes after its actions, so it closes the pending frame rather than
            // opening one.
            pending.dt = dt;
            r.frames.push_back(std::move(pending));
            // A moved-from frame has no promised contents; this empties the actions before the
            // next frame collects its own.
            pending = {};
        } else if ((tag == "h" || tag == "end") && w.size() == 3 && app::ParseInt(w[1], frame) &&
                   frame >= 0 && IsHash(w[2])) {
            // After 60 frame lines only "h 60" or "end 60" fits. A dropped or doubled frame line
            // is caught here.
            if (frame != static_cast<long long>(r.frames.size()))
                return fail("a hash for frame " + w[1] + " stands after frame " +
                            std::to_string(r.frames.size()));
            // The end line is stored like any other checkpoint, so the final hash is the last
            // entry.
            r.checkpoints.push_back({frame, w[2]});
            ended = tag == "end";
        } else {
            return fail("cannot read \"" + line.substr(0, 60) + "\"");
        }
    }
    if (!ended) return fail("the replay is cut short: it has no end line");
    return r;
}

}  // namespace autoplay
