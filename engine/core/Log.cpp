/*
 * Sends each message to the installed sink or, when there is none, to stderr with a prefix for its
 * level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
Debug::Sink& CurrentSink() {
    // Built on first call, so logging from another file's static initialiser finds a constructed
    // sink.
    static Debug::Sink sink;
    return sink;
}
bool quietLog = false;
bool infoShown = true;

void Write(LogLevel level, std::string_view msg) {
    if (auto& sink = CurrentSink()) {
        sink(level, msg);
        return;
    }
    // Reached only without a sink, so neither switch holds lines back from one.
    if (quietLog || (level == LogLevel::Info && !infoShown)) return;
    const char* prefix = level == LogLevel::Info      ? ""
                         : level == LogLevel::Warning ? "warning: "
                                                      : "error: ";
    // A string_view need not end in a zero byte, so the precision bounds what is printed.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(msg.size()), msg.data());
}
}  // namespace

void Debug::Log(std::string_view msg) {
    Write(LogLevel::Info, msg);
}
void Debug::LogWarning(std::string_view msg) {
    Write(LogLevel::Warning, msg);
}
void Debug::LogError(std::string_view msg) {
    Write(LogLevel::Error, msg);
}

Debug::Sink Debug::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Debug::SetQuiet(bool quiet) {
    quietLog = quiet;
}

void Debug::SetInfoShown(bool shown) {
    infoShown = shown;
}

}  // namespace eng
