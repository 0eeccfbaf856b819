#pragma once
// The ringout command line.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Skill.h"

namespace app {

struct Options {
    bool headless = false;
    bool console = false;
    std::string script;  // console commands from this file instead of stdin
    unsigned long long seed = 0;
    bool seedGiven = false;
    std::string dataDir;     // persistent data directory override
    long long frames = -1;   // run this many frames, then exit (or take the screenshot)
    std::string screenshot;  // PNG written after `frames` frames
    bool autoplay = false;   // the built-in player plays
    bool immortal = false;   // test set-up for autoplay soaks: the character takes no damage
    int rounds = 100;        // autoplay stops once a round past this one loads
    autoplay::Skill skill = autoplay::Skill::Good;  // how well the built-in player plays
    bool skillGiven = false;
    std::string report;  // autoplay's JSON report
    std::string record;  // every input, frame by frame, into this replay file
    std::string replay;  // plays this replay file back
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;  // empty on a bad command line
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
