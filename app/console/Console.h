#pragma once
// The line protocol that drives the game headless: one command a line, exactly one line
// of JSON back for each, in order. Errors are replies, never the end of the console.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/console/ConsoleRegistry.h"

namespace console {

// Takes a screenshot of the current frame into a PNG; false with a reason on failure.
using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;
void SetScreenshotter(Screenshotter s);

// A line checked and not yet carried out: the step that carries it out and returns its
// reply line, or the reply line that refuses it.
struct ParsedLine {
    std::function<std::string()> run;  // empty when refused
    std::string refusal;
};

class Console {
  public:
    // Handles one line: Parse, then the step. Returns the reply line, or an empty string
    // for a blank or comment line. Sets quit() after `quit`.
    std::string Handle(const std::string& line);
    // Reads a line's command and checks its words without touching the game; nullopt for
    // a blank or comment line. The step may refer to this console (`quit`).
    std::optional<ParsedLine> Parse(const std::string& line);
    bool quit() const { return quit_; }
    // Reads commands until end of input or `quit`; returns the exit status.
    int Run(std::istream& in, std::ostream& out);

  private:
    bool quit_ = false;
};

// Told each line about to be carried out, by every console (the recorder of the day's run
// keeps what a script does to the game); empty: no one.
void SetLineObserver(std::function<void(const std::string& line)> observer);

// The frame step the console runs for `frames` and `seconds` (the engine's frame).
void RunFrames(long long n);

// Builds the state object that `dump` prints: every section and the state hash by default;
// with DumpSections::Only, those sections alone (the others stay null) and no hash.
Json BuildDump(const DumpSections& wanted = DumpSections::Every());

}  // namespace console
