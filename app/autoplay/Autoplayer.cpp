#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace autoplay {

namespace {

struct Point {
    float x = 0, y = 0;
};
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator*(Point a, float s) {
    return {a.x * s, a.y * s};
}
float Length(Point a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
Point Unit(Point a) {
    float l = Length(a);
    return l > 1e-4f ? a * (1 / l) : Point{};
}
float Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// The character's floor is the circle of radius √47 around (0, 0.7); the bot keeps well
// inside it, where a knock does not throw it off.
constexpr Point kCentre{0, 0.7f};
constexpr float kSafeRadius = 4.4f;
// An immortal soak may go to the rim after what waits there: a fall only costs a reset.
constexpr float kImmortalRadius = 5.9f;

bool IsGun(int weaponKind) {
    return weaponKind == 3 || weaponKind == 4 || weaponKind == 6 || weaponKind == 7;
}

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

struct Target {
    Point at;
    bool rolling = false;
    bool boss = false;
};

// j[key], or null where j is no object or has no such key (a section not filled yet).
const nlohmann::ordered_json& At(const nlohmann::ordered_json& j, const char* key) {
    static const nlohmann::ordered_json none;
    if (!j.is_object()) return none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

template <class T>
T Field(const nlohmann::ordered_json& j, const char* key, T fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    try {
        return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

bool Shown(const nlohmann::ordered_json& state, const char* screen) {
    return Field(At(state, "screens"), screen, false);
}

std::vector<Target> Targets(const nlohmann::ordered_json& state) {
    std::vector<Target> out;
    for (const char* list : {"mobs", "bosses"}) {
        const auto& items = At(state, list);
        if (!items.is_array()) continue;
        bool boss = std::string(list) == "bosses";
        for (const auto& m : items) {
            if (Field(m, boss ? "isdead" : "isDead", false)) continue;
            out.push_back(
                {{Field(m, "x", 0.f), Field(m, "y", 0.f)}, Field(m, "rolling", false), boss});
        }
    }
    return out;
}

std::vector<Point> Holes(const nlohmann::ordered_json& state) {
    std::vector<Point> out;
    const auto& holes = At(state, "holes");
    if (!holes.is_array()) return out;
    for (const auto& h : holes) out.push_back({Field(h, "x", 0.f), Field(h, "y", 0.f)});
    return out;
}

}  // namespace

Autoplayer::Autoplayer(Settings settings)
    : settings_(settings), rng_(static_cast<unsigned>(settings.seed * 2654435761u + 1)) {
    report_.residentKbAtStart = ResidentKb();
}

std::string Autoplayer::Handle(const std::string& line) {
    if (listener_) listener_(line);
    return console_.Handle(line);
}

void Autoplayer::Send(const std::string& line) {
    Handle(line);
}

bool Autoplayer::Press(const std::string& button) {
    auto reply = nlohmann::json::parse(Handle("press " + button), nullptr, false);
    return reply.is_object() && reply.value("ok", false);
}

void Autoplayer::End(std::string why) {
    if (report_.ending.empty()) report_.ending = std::move(why);
}

const console::DumpSections& Autoplayer::SectionsRead() {
    // What Watch and Act read, and the events (taking them keeps their queues short).
    static const console::DumpSections read = console::DumpSections::Only(
        {"game", "player", "mobs", "bosses", "holes", "statics", "screens", "prefs", "events"});
    return read;
}

void Autoplayer::BeforeFrame() {
    if (done()) return;
    ++frame_;
    Json state = console::BuildDump(SectionsRead());
    Watch(state);
    if (!done()) Act(state);
}

void Autoplayer::AfterFrame(double frameSeconds) {
    report_.frames = frame_;
    report_.longestFrameMs = std::max(report_.longestFrameMs, frameSeconds * 1000.0);
}

void Autoplayer::Watch(const Json& state) {
    scene_ = At(state, "scene").is_string() ? At(state, "scene").get<std::string>() : std::string();
    const Json& prefs = At(state, "prefs");
    int seeds = Field(prefs, "seeds", 0);
    if (report_.seedsAtStart < 0) report_.seedsAtStart = seeds;
    report_.seedsAtEnd = seeds;

    if (scene_ == "Ending") return End("cleared");
    if (scene_ != "PlayScene") {
        if (sawPlay_ && scene_ == "Setting") End("game over");
        return;
    }
    sawPlay_ = true;
    const Json& game = At(state, "game");
    const Json& player = At(state, "player");
    int round = Field(game, "StageNum", 0);
    if (round != round_) {
        round_ = round;
        roundSeconds_ = 0;
        report_.roundsReached = std::max(report_.roundsReached, round);
        if (round >= 0 && round <= 1000) {
            if (report_.residentKbByRound.size() <= static_cast<size_t>(round)) {
                report_.residentKbByRound.resize(round + 1, 0);
                report_.heapKbByRound.resize(round + 1, 0);
                report_.picturesKbByRound.resize(round + 1, 0);
                report_.frameByRound.resize(round + 1, 0);
            }
            report_.frameByRound[round] = frame_;
            report_.residentKbByRound[round] = ResidentKb();
            report_.heapKbByRound[round] = HeapKb();
            report_.picturesKbByRound[round] = PicturesKb();
        }
        if (round > settings_.rounds) return End("rounds reached");
    }
    if (!Field(game, "isPaused", false))
        roundSeconds_ += 1.0 / 60.0 * Field(state, "timeScale", 1.0);
    if (roundSeconds_ > settings_.stuckSeconds)
        return End("stuck in round " + std::to_string(round));

    if (!player.is_object()) return;
    // The character names what dealt each hit; a frame with several hits keeps the last name.
    const int health = Field(player, "HP", 0) + Field(player, "SP", 0);
    const int hits = Field(player, "hitsTaken", 0);
    if (hits > hitsSeen_) {
        const int lost = lastHealth_ >= 0 ? std::max(0, lastHealth_ - health) : 0;
        report_.AddHit(round, frame_, lost, Field(player, "lastHitBy", std::string()));
    }
    hitsSeen_ = hits;
    lastHealth_ = health;
    if (settings_.immortal && Field(player, "HP", 0) < 20) {
        lastHealth_ = 20 + Field(player, "SP", 0);
        Send("set player.HP 20");
    }
}

void Autoplayer::Act(const Json& state) {
    if (scene_ == "Title") {
        Press("title");
    } else if (scene_ == "Setting") {
        if (Shown(state, "CheckBox")) {
            Press("yes");
        } else if (lobbyShopping_) {
            // Spend what the last runs earned on the stats, cheapest first by trying each.
            for (int i = 0; i < 4; ++i) Press("stat" + std::to_string(i));
            lobbyShopping_ = false;
        } else {
            Press("start");
        }
    } else if (scene_ == "PlayScene") {
        Menus(state);
    }
}

void Autoplayer::Menus(const Json& state) {
    const int seeds = Field(At(state, "prefs"), "seeds", 0);
    if (Shown(state, "ResultUI")) {
        // The last boss's fall shows the same screen on the way to the credits.
        const bool cleared = Field(At(state, "statics"), "isEnding", false);
        if (!resultShown_ && !cleared)
            report_.deaths.push_back(
                {round_, frame_, Field(At(state, "player"), "lastHitBy", std::string())});
        resultShown_ = true;
        HandBack();
        if (seeds >= 30 && Press("continue")) {
            ++report_.continues;
            resultShown_ = false;
        } else {
            Press("result");
        }
        return;
    }
    resultShown_ = false;
    if (Shown(state, "ForceQuitUI")) {
        Press("back");
        return;
    }
    if (Shown(state, "WPG")) {
        HandBack();
        if (!Press("pick" + std::to_string(rng_() % 3))) Press("pass");
        return;
    }
    if (Shown(state, "WUUI")) {
        HandBack();
        if (seeds >= 100) Press("upgrade" + std::to_string(rng_() % 2));
        Press("upgradedone");
        return;
    }
    if (Shown(state, "StartingScene") && Press("intro")) return;
    if (Field(At(state, "game"), "isPaused", false)) {
        Press("resume");
        return;
    }
    Fight(state);
}

void Autoplayer::Fight(const Json& state) {
    const Json& player = At(state, "player");
    if (!player.is_object()) return;
    const Point p{Field(player, "x", 0.f), Field(player, "y", 0.f)};
    const int kind = Field(player, "code", 0) % 10;
    const float stamina = Field(player, "ST", 0.f);
    const std::vector<Target> targets = Targets(state);
    if (dodgeCooldown_ > 0) --dodgeCooldown_;

    const Target* nearest = nullptr;
    for (const Target& t : targets) {
        if (!nearest || Length(t.at - p) < Length(nearest->at - p)) nearest = &t;
    }
    if (!nearest) {
        Point home = kCentre - p;
        if (Length(home) > 1.0f) {
            Point d = Unit(home);
            Send("stick move " + Number(d.x) + " " + Number(d.y));
        } else {
            Send("stick move up");
        }
        if (attackHeldFrames_ > 0) {
            Send("stick attack up");
            attackHeldFrames_ = 0;
        }
        return;
    }

    const Point toTarget = nearest->at - p;
    const float distance = Length(toTarget);
    // A lunge or a rolling boss about to land on the character: step aside, while a dodge
    // still leaves stamina for an attack (a crowd that draws every dodge would starve it).
    for (const Target& t : targets) {
        if (t.rolling && Length(t.at - p) < (t.boss ? 3.2f : 2.2f) && dodgeCooldown_ == 0 &&
            stamina >= 2 && Press("dodge")) {
            dodgeCooldown_ = 40;
            break;
        }
    }

    // Where to stand: guns keep their distance; blades stand between the target and the
    // centre so that a dash shoves it towards the edge.
    Point goal;
    if (IsGun(kind)) {
        goal = nearest->at + Unit(p - nearest->at) * 3.6f;
    } else {
        goal = nearest->at + Unit(kCentre - nearest->at) * (nearest->boss ? 2.4f : 1.5f);
    }
    const float safe = settings_.immortal ? kImmortalRadius : kSafeRadius;
    if (Length(goal - kCentre) > safe) goal = kCentre + Unit(goal - kCentre) * safe;
    Point move = goal - p;
    if (Length(p - kCentre) > safe) move = kCentre - p;
    // A hole opens under the character half a second after it appears: walk out of it.
    Point away;
    for (const Point& hole : Holes(state)) {
        const Point out = p - hole;
        if (Length(out) < 1.6f) away = away + (Length(out) > 1e-3f ? Unit(out) : Point{1, 0});
    }
    if (Length(away) > 1e-3f) move = away;
    if (Length(move) > 0.25f) {
        Point d = Unit(move);
        Send("stick move " + Number(d.x) + " " + Number(d.y));
    } else {
        Send("stick move up");
    }

    const Point aim = Unit(toTarget);
    if (attackHeldFrames_ > 0) {
        Send("stick attack " + Number(aim.x) + " " + Number(aim.y));
        // Charge weapons charge while held: let go once charged (or after a while: a knock
        // can break the charge).
        const bool charges = kind == 4 || kind == 2;
        const bool charged = Field(player, "ischarged", false);
        if (++attackHeldFrames_ > (charges ? 90 : 3) || (charges && charged)) {
            Send("stick attack up");
            attackHeldFrames_ = 0;
        }
        return;
    }
    // Near the centre every way is out; further off, shove it towards the nearer rim.
    const bool pushesOut =
        Length(nearest->at - kCentre) < 2.5f || Dot(aim, Unit(nearest->at - kCentre)) > 0.3f;
    // A dash that hits stops at its target: only the way up to it has to stay on the floor.
    const float travel = IsGun(kind) ? 0.0f : std::min(2.5f, distance);
    const bool dashStaysOn = settings_.immortal || Length(p + aim * travel - kCentre) < 6.0f;
    const float reach = IsGun(kind) ? 6.0f : nearest->boss ? 3.4f : 2.6f;
    const bool impatient = ++framesSinceAttack_ > 120;
    if (stamina >= 1 && distance < reach && dashStaysOn &&
        (IsGun(kind) || pushesOut || impatient)) {
        Send("stick attack " + Number(aim.x * 0.9f) + " " + Number(aim.y * 0.9f));
        attackHeldFrames_ = 1;
        framesSinceAttack_ = 0;
    }
}

void Autoplayer::HandBack() {
    Send("stick move up");
    if (attackHeldFrames_ > 0) Send("stick attack up");
    attackHeldFrames_ = 0;
}

void Autoplayer::Finish() {
    if (report_.ending.empty()) report_.ending = "stopped";
    report_.residentKbAtEnd = ResidentKb();
}

}  // namespace autoplay
