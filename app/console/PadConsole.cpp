// The console's game controller: `pad connect|disconnect`, `pad axis NAME VALUE` and
// `pad button NAME down|up`, by SDL's names and ranges, fed into eng::Input as the SDL
// backend feeds a real pad.
#include <algorithm>
#include <iterator>
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "engine/input/Input.h"

namespace console {

namespace {

// Checks pad commands against fixed name tables and turns them into calls on eng::Input. Pad
// splits the command by its first word and argument count, and Axis and Button validate the names
// and values. Bad text is refused while parsing, but whether a pad is plugged in is asked when the
// action runs, so a connect that runs earlier counts.
constexpr const char* kAxes[] = {"leftx",  "lefty",       "rightx",
                                 "righty", "lefttrigger", "righttrigger"};
constexpr const char* kButtons[] = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "guide",
                                    "start",
                                    "leftstick",
                                    "rightstick",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpup",
                                    "dpdown",
                                    "dpleft",
                                    "dpright",
                                    "misc1",
                                    "paddle1",
                                    "paddle2",
                                    "paddle3",
                                    "paddle4",
                                    "touchpad"};
constexpr const char* kUsage =
    "usage: pad connect|disconnect | pad axis NAME VALUE | pad button NAME down|up";

// The array is taken by reference so that its length N is deduced; a table can grow without a
// count to update.
template <size_t N>
bool Known(const char* const (&names)[N], const std::string& name) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return name == n; });
}

Reply NoPad() {
    return Reply::Error("no pad connected: pad connect first");
}

// Takes the raw signed 16-bit range and hands eng::Input a float from -1 to 1.
Parsed Axis(const std::string& name, const std::string& value) {
    long long v = 0;
    if (!Known(kAxes, name)) return Parsed::Refuse("unknown pad axis: " + name);
    if (!ParseInt(value, v) || v < -32768 || v > 32767)
        return Parsed::Refuse("pad axis value must be an integer from -32768 to 32767");
    // The range is lopsided, so the clamp matters at one end: 32767 gives exactly 1, while -32768
    // / 32767 is just below -1 and is raised to -1. An input of 0 stays 0.
    return Parsed::Run([name, at = std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f)] {
        if (!eng::Input::padPluggedIn()) return NoPad();
        eng::Input::SetPadAxis(name, at);
        return Reply::Ok();
    });
}

// An unknown name is reported before a bad state, and the state must be exactly "down" or "up".
Parsed Button(const std::string& name, const std::string& state) {
    if (!Known(kButtons, name)) return Parsed::Refuse("unknown pad button: " + name);
    if (state != "down" && state != "up") return Parsed::Refuse(kUsage);
    return Parsed::Run([name, down = state == "down"] {
        if (!eng::Input::padPluggedIn()) return NoPad();
        eng::Input::SetPadButton(name, down);
        return Reply::Ok();
    });
}

Parsed Pad(const Args& a) {
    // Connecting and disconnecting skip the plugged-in check, as they are what changes its answer.
    if (a.size() == 1 && (a[0] == "connect" || a[0] == "disconnect")) {
        return Parsed::Run([connect = a[0] == "connect"] {
            eng::Input::SetPadConnected(connect);
            return Reply::Ok();
        });
    }
    if (a.size() == 3 && a[0] == "axis") return Axis(a[1], a[2]);
    if (a.size() == 3 && a[0] == "button") return Button(a[1], a[2]);
    return Parsed::Refuse(kUsage);
}

ConsoleRegistration pad([] { RegisterCommand("pad", Pad); });

}  // namespace
}  // namespace console
