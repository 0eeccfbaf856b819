// The console's own commands: time, raw input, scenes, buttons, screenshots and the
// top level of the dump. Game subsystems add theirs in their own files.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/console/ConsoleTables.h"
#include "app/platform/SdlEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"
#include "engine/frame/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace console {

namespace {

Screenshotter screenshotter;
// Scene names reported by the listener since the last dump; BuildDump hands them out and empties
// the list.
std::vector<std::string> sceneEvents;

// One command runs at most an hour of frames, so that every command comes back.
constexpr long long kMaxFrames = 60 * 60 * 60;
constexpr double kMaxSeconds = 60 * 60;

Parsed RunningFrames(long long n) {
    return Parsed::Run([n] {
        RunFrames(n);
        return Reply::Ok();
    });
}

Parsed Frames(const Args& a) {
    long long n = 0;
    // The size test comes first so that a[0] exists. The usage text spells out kMaxFrames (60 * 60
    // * 60 = 216000) by hand, so change the two together.
    if (a.size() != 1 || !ParseIntIn(a[0], 0, kMaxFrames, n))
        return Parsed::Refuse("usage: frames N (N from 0 to 216000, an hour)");
    return RunningFrames(n);
}

Parsed Seconds(const Args& a) {
    double s = 0;
    if (a.size() != 1 || !ParseFloatIn(a[0], 0, kMaxSeconds, s))
        return Parsed::Refuse("usage: seconds S (S from 0 to 3600, an hour)");
    // Sixty frames make a second and a part frame counts as a whole one: 0.51 s is 30.6 frames and
    // runs 31. The 1e-9 keeps a product a hair above a whole number from costing an extra frame.
    // The 3600 s limit gives 216000, the same cap as `frames`.
    return RunningFrames(static_cast<long long>(std::ceil(s * 60.0 - 1e-9)));
}

Parsed Feeding(const eng::TouchEvent& touch) {
    // The event is captured by value, since the caller's temporary is gone by the time the step
    // runs.
    return Parsed::Run([touch] {
        eng::Input::FeedTouch(touch);
        return Reply::Ok();
    });
}

// Leaves `phase` unset when it returns false, so callers must refuse before reading it.
bool ParsePhase(const std::string& word, eng::TouchPhase& phase) {
    if (word == "down") {
        phase = eng::TouchPhase::Began;
    } else if (word == "move") {
        phase = eng::TouchPhase::Moved;
    } else if (word == "up") {
        phase = eng::TouchPhase::Ended;
    } else {
        return false;
    }
    return true;
}

Parsed Touch(const Args& a) {
    long long id = 0;
    double x = 0, y = 0;
    if (a.size() != 4 || !ParseInt(a[0], id) || !ParseFloat(a[2], x) || !ParseFloat(a[3], y))
        return Parsed::Refuse("usage: touch ID down|move|up|cancel X Y");
    eng::TouchPhase phase = eng::TouchPhase::Cancelled;
    // Only a finger can be taken by the system; the mouse has no cancel.
    if (a[1] != "cancel" && !ParsePhase(a[1], phase))
        return Parsed::Refuse("touch phase must be down, move, up or cancel");
    return Feeding({static_cast<int>(id), phase, {static_cast<float>(x), static_cast<float>(y)}});
}

// The left mouse button, which reaches the game as a touch marked as the mouse.
Parsed Mouse(const Args& a) {
    double x = 0, y = 0;
    eng::TouchPhase phase;
    if (a.size() != 3 || !ParsePhase(a[0], phase) || !ParseFloat(a[1], x) || !ParseFloat(a[2], y))
        return Parsed::Refuse("usage: mouse down|move|up X Y");
    // One fixed id ties down, move and up to the same pointer, and it differs from the 1 << 20
    // that `press` taps with.
    constexpr int kMouseTouchId = 1 << 19;
    return Feeding({kMouseTouchId, phase, {static_cast<float>(x), static_cast<float>(y)}, true});
}

// SDL's key names may hold spaces ("Left Shift", "Keypad Enter"): every word before the
// last is the name.
Parsed Key(const Args& a) {
    if (a.size() < 2 || (a.back() != "down" && a.back() != "up"))
        return Parsed::Refuse("usage: key NAME down|up");
    std::string name = a[0];
    for (size_t i = 1; i + 1 < a.size(); ++i) name += " " + a[i];
    if (!app::IsKeyName(name))
        return Parsed::Refuse("unknown key name: " + name + " (SDL's names)");
    return Parsed::Run([name, down = a.back() == "down"] {
        eng::Input::SetKey(name, down);
        return Reply::Ok();
    });
}

Parsed Set(const Args& a) {
    if (a.size() != 2) return Parsed::Refuse("usage: set KEY VALUE");
    const std::string& key = a[0];
    auto& keys = tables().setKeys;
    // An exact key wins over a prefix. Prefixes are then tried in the map's sorted order, so the
    // shorter of two nested ones takes the key: with "a." and "a.b." registered, "a.b.c" goes to
    // "a.", and the handler gets the whole key.
    if (auto it = keys.find(key); it != keys.end()) return it->second(key, a[1]);
    for (auto& [k, fn] : keys)
        if (!k.empty() && k.back() == '.' && key.rfind(k, 0) == 0) return fn(key, a[1]);
    return Parsed::Refuse("unknown key: " + key);
}

Parsed SetTimeScale(const std::string&, const std::string& v) {
    double s = 0;
    if (!ParseFloatIn(v, 0, 100, s)) return Parsed::Refuse(FloatRangeError("timeScale", 0, 100));
    return Parsed::Run([scale = static_cast<float>(s)] {
        eng::Time::timeScale = scale;
        return Reply::Ok();
    });
}

// The screen the UI lays out for and screenshots draw: "WxH" in pixels.
Parsed SetScreen(const std::string&, const std::string& v) {
    long long w = 0, h = 0;
    const size_t x = v.find('x');
    constexpr long long kMaxSide = 8192;
    // The npos test must come first: x + 1 would wrap to 0, and "720" would be read as both width
    // and height. The split is at the first x, so "1280x720x2" leaves "720x2", which is no whole
    // number and is refused.
    if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
        w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return Parsed::Refuse("screen takes WIDTHxHEIGHT in pixels, each 1 to 8192");
    return Parsed::Run([w = static_cast<int>(w), h = static_cast<int>(h)] {
        eng::Canvas::SetScreenSize(w, h);
        return Reply::Ok();
    });
}

// A phone's safe-area insets: "LEFT,TOP,RIGHT,BOTTOM" in pixels of the screen set now,
// each at most a quarter of its side. The UI keeps clear of them; "0,0,0,0" removes them.
Parsed SetInsets(const std::string&, const std::string& v) {
    double inset[4] = {};
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? v.find(',', from) : v.size();
        if (comma == std::string::npos ||
            !ParseFloatIn(v.substr(from, comma - from), 0, 8192, inset[i]))
            return Parsed::Refuse("insets takes LEFT,TOP,RIGHT,BOTTOM in pixels, each 0 or more");
        from = comma + 1;
    }
    return Parsed::Run([l = inset[0], t = inset[1], r = inset[2], b = inset[3]] {
        const double w = eng::Canvas::screenWidth(), h = eng::Canvas::screenHeight();
        const double most = eng::Canvas::kMostInset;
        if (l > w * most || r > w * most || t > h * most || b > h * most)
            return Reply::Error("an inset may take at most a quarter of the screen's side");
        eng::Canvas::SetSafeArea({static_cast<float>(l / w), static_cast<float>(t / h),
                                  static_cast<float>(r / w), static_cast<float>(b / h)});
        return Reply::Ok();
    });
}

Parsed LoadSceneNow(const Args& a) {
    if (a.size() != 1) return Parsed::Refuse("usage: scene NAME");
    if (!eng::SceneManager::Exists(a[0])) return Parsed::Refuse("unknown scene: " + a[0]);
    return Parsed::Run([name = a[0]] {
        eng::SceneManager::LoadSceneNow(name);
        return Reply::Ok();
    });
}

Parsed Press(const Args& a) {
    if (a.size() != 1) return Parsed::Refuse("usage: press NAME");
    auto& buttons = tables().buttons;
    auto it = buttons.find(a[0]);
    if (it == buttons.end()) return Parsed::Refuse("unknown button: " + a[0]);
    // The name is checked at parse time, but the finder runs inside the step, because earlier
    // commands may still bring the button on screen or remove it.
    return Parsed::Run([name = a[0], find = it->second] {
        eng::GameObject* target = find();
        if (!target) return Reply::Error("button not on screen: " + name);
        eng::Scene* scene = eng::Runtime::activeScene();
        constexpr int kConsoleTapId = 1 << 20;
        if (!scene || !eng::UITapCentre(*scene, *target, kConsoleTapId))
            return Reply::Error("button not on screen: " + name);
        return Reply::Ok();
    });
}

// The on-screen object that `locate` names: a `press` button, or a stick (a floating or
// dynamic move stick, whose base shows only under a finger, by the area a thumb lands in).
eng::GameObject* FindLocatable(const std::string& name) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene) return nullptr;
    if (name == "attack") return scene->Find("AttackStick");
    if (name == "move") {
        eng::GameObject* base = scene->Find("MoveStick");
        return base ? base : scene->Find("MoveStickArea");
    }
    auto& buttons = tables().buttons;
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second();
}

// Where a finger would press: the centre and size in canvas pixels, as `touch` takes them.
Reply LocateNow(const std::string& name) {
    eng::GameObject* target = FindLocatable(name);
    auto* rect = target ? target->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) return Reply::Error("not on screen: " + name);
    eng::Vec2 centre = rect->CanvasCenter();
    eng::Vec2 size = rect->rect().size() * rect->pointsPerUnit();
    return Reply::Ok({{"x", centre.x}, {"y", centre.y}, {"width", size.x}, {"height", size.y}});
}

Parsed Locate(const Args& a) {
    if (a.size() != 1) return Parsed::Refuse("usage: locate NAME");
    // No name is refused at parse time; an unknown one fails in the step as "not on screen".
    return Parsed::Run([name = a[0]] { return LocateNow(name); });
}

Parsed Screenshot(const Args& a) {
    if (a.size() != 1) return Parsed::Refuse("usage: screenshot FILE");
    return Parsed::Run([path = a[0]] {
        // Tested when the step runs, so a screenshotter set after parsing still counts. Calling an
        // empty std::function would throw, and the reply would then lose this clear reason.
        if (!screenshotter) return Reply::Error("no renderer available for screenshots");
        std::string error;
        if (!screenshotter(path, error)) return Reply::Error(error);
        return Reply::Ok();
    });
}

ConsoleRegistration core([] {
    RegisterCommand("frames", Frames);
    RegisterCommand("seconds", Seconds);
    RegisterCommand("touch", Touch);
    RegisterCommand("mouse", Mouse);
    RegisterCommand("key", Key);
    RegisterCommand("set", Set);
    RegisterCommand("scene", LoadSceneNow);
    RegisterCommand("press", Press);
    RegisterCommand("locate", Locate);
    RegisterCommand("screenshot", Screenshot);
    RegisterSetKey("timeScale", SetTimeScale);
    RegisterSetKey("screen", SetScreen);
    RegisterSetKey("insets", SetInsets);
    eng::SceneManager::SetListener([](const std::string& name) { sceneEvents.push_back(name); });
});

}  // namespace

void SetScreenshotter(Screenshotter s) {
    screenshotter = std::move(s);
}

void RunFrames(long long n) {
    // Each frame gets a fixed step of 1/60 s, not measured time, so the result does not hang on
    // how fast the machine runs. Zero frames is a valid no-op.
    for (long long i = 0; i < n; ++i) eng::Engine::Frame(1.0 / 60.0);
}

namespace {

// The engine's state hash, with the game's own values that the dump shows (health,
// gauges, counters, statics) folded in; the events are what happened since the last
// dump, not state, and stay out, and the routines are in the engine's hash already. So do
// the first-run hints, which only show things (the hint on screen and their setting), and
// the player's records and the day's best, which are what earlier runs did. Sixteen hex
// digits.
std::string StateHashText(const eng::Scene& scene, const Json& dump) {
    eng::StateHash h;
    h.Add(eng::HashState(scene));
    for (const auto& [key, value] : dump.items()) {
        if (key == "events" || key == "routines" || key == "hint" || key == "records" ||
            key == "daily")
            continue;
        if (key == "settings" && value.is_object()) {
            Json settings = value;
            settings.erase("hints");
            h.Add(std::string_view(key + settings.dump()));
            continue;
        }
        h.Add(std::string_view(key + value.dump()));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h.value()));
    return text;
}

}  // namespace

Json BuildDump(const DumpSections& wanted) {
    Json root;
    root["frame"] = eng::Time::frameCount;
    // Clocks are sums of frame steps: round away the float dust so 2.0 prints as 2.0.
    auto clock = [](double t) { return std::round(t * 1e6) / 1e6; };
    root["time"] = clock(eng::Time::time);
    root["realtime"] = clock(eng::Time::realtime);
    root["timeScale"] = eng::Time::timeScale;
    eng::Scene* scene = eng::Runtime::activeScene();
    root["scene"] = scene ? Json(scene->name()) : Json(nullptr);
    for (const char* section :
         {"game", "player", "mobs", "bosses", "objects", "statics", "screens", "texts", "music"})
        root[section] = nullptr;
    root["events"] = nullptr;
    if (wanted.Wants("events")) {
        root["events"] = {
            {"toasts", Json::array()}, {"sounds", Json::array()}, {"scenes", Json(sceneEvents)}};
        sceneEvents.clear();
    }
    root["prefs"] = nullptr;
    root["saveFile"] = nullptr;
    for (auto& fn : tables().dumps) fn(root, wanted);
    if (scene && wanted.every()) root["hash"] = StateHashText(*scene, root);
    return root;
}

}  // namespace console
