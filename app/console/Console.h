#pragma once
// The line protocol that drives the game headless: one command a line, exactly one line
// of JSON back for each, in order. Errors are replies, never the end of the console.
#include <functional>
#include <iosfwd>
#include <string>

#include "app/console/ConsoleRegistry.h"

namespace console {

// Takes a screenshot of the current frame into a PNG; false with a reason on failure.
using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;
void SetScreenshotter(Screenshotter s);

class Console {
  public:
    // Handles one line. Returns the reply line, or an empty string for a blank or
    // comment line. Sets quit() after `quit`.
    std::string Handle(const std::string& line);
    bool quit() const { return quit_; }
    // Reads commands until end of input or `quit`; returns the exit status.
    int Run(std::istream& in, std::ostream& out);

  private:
    bool quit_ = false;
};

// The frame step the console runs for `frames` and `seconds` (the engine's frame).
void RunFrames(long long n);

// Builds the whole state object that `dump` prints.
Json BuildDump();

}  // namespace console
