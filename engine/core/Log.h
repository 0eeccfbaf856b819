#pragma once
// Developer log in three levels. Goes to stderr; tests can capture or silence it. A release
// build keeps the Info lines (the developer's trace) off unless asked for; warnings and
// errors always reach stderr.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct Debug {
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Replaces where lines go (nullptr restores stderr). Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);      // drops lines when no sink is set
    static void SetInfoShown(bool shown);  // whether Info lines reach stderr (a sink gets all)
};

}  // namespace eng
