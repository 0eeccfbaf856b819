/*
 * Turns the words of the command line into an Options value, or into an error message with no
 * options. ParseOptions walks the words once, left to right, and returns at the first one it
 * cannot use. Rules that involve two options wait until the walk is over, so the order in which
 * options are typed does not matter to them. A repeated option that takes a value keeps the last
 * one given.
 */
#include "app/Options.h"

#include "app/ParseNumber.h"

namespace app {

namespace {
// A count: a whole number that is not negative.
bool ParseCount(const std::string& s, long long& out) {
    // The sign is tested here because ParseInt accepts a leading minus; "-0" is refused too. On
    // failure `out` keeps its old value.
    return !s.empty() && s[0] != '-' && ParseInt(s, out);
}
}  // namespace

// The defaults are typed into this text by hand. Seed 0, 100 rounds and good skill are set in
// Options, and frame 1 in ParseOptions, so change both places together.
std::string UsageText() {
    return "usage: ringout [options]\n"
           "  --headless         run without a window (fixed 1/60 s frames)\n"
           "  --console          read console commands from standard input (implies --headless)\n"
           "  --script FILE      read console commands from FILE (implies --console)\n"
           "  --seed N           seed the random generator (default 0)\n"
           "  --data-dir DIR     keep preferences and the saved game in DIR\n"
           "  --frames N         run N frames, then exit\n"
           "  --screenshot FILE  write a PNG of frame N (see --frames, default 1) and exit\n"
           "  --autoplay         the built-in player plays (in the window, or headless)\n"
           "  --immortal         with --autoplay: the character takes no damage (soak tests)\n"
           "  --rounds N         with --autoplay: stop once round N is done (default 100)\n"
           "  --skill S          with --autoplay: good (default) or novice, a first-time player\n"
           "  --report FILE      with --autoplay: write a JSON report of the run to FILE\n"
           "  --record FILE      record every input, frame by frame, into FILE\n"
           "  --replay FILE      play FILE back and check the state hash it recorded\n"
           "  --help             show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word as the option's value and moves `i` onto it, so the loop does not
        // read it again as an option: for "--seed 7" at index 0, the walk goes on at index 2. An
        // empty word counts as missing, which lets the checks after the loop read an empty string
        // as "not given".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return !out.empty();
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--console") {
            o.console = o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets a flag: the walk goes on, so a bad word after it is still an error.
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return {std::nullopt, "--script needs a file"};
            o.console = o.headless = true;
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v) || !ParseCount(v, n)) return {std::nullopt, "--seed needs a number >= 0"};
            o.seed = static_cast<unsigned long long>(n);
            // Tells an explicit "--seed 0" from the default 0.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return {std::nullopt, "--data-dir needs a directory"};
        } else if (a == "--frames") {
            if (!value(v) || !ParseCount(v, o.frames))
                return {std::nullopt, "--frames needs a number >= 0"};
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return {std::nullopt, "--screenshot needs a file"};
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--immortal") {
            o.immortal = true;
        } else if (a == "--rounds") {
            long long n = 0;
            // The range is tested on the long long, before the cast: 4294967297 is refused here,
            // where a 32-bit int could have turned it into 1.
            if (!value(v) || !ParseCount(v, n) || n < 1 || n > 100)
                return {std::nullopt, "--rounds needs a number from 1 to 100"};
            o.rounds = static_cast<int>(n);
        } else if (a == "--skill") {
            std::optional<autoplay::Skill> skill;
            // The order matters: ParseSkill runs only once value() has filled `v`, and an empty
            // result fails the test, so `*skill` below holds a value.
            if (!value(v) || !(skill = autoplay::ParseSkill(v)))
                return {std::nullopt, "--skill needs good or novice"};
            o.skill = *skill;
            o.skillGiven = true;
        } else if (a == "--report") {
            if (!value(o.report)) return {std::nullopt, "--report needs a file"};
        } else if (a == "--record") {
            if (!value(o.record)) return {std::nullopt, "--record needs a file"};
        } else if (a == "--replay") {
            if (!value(o.replay)) return {std::nullopt, "--replay needs a file"};
        } else {
            return {std::nullopt, "unknown option: " + a};
        }
    }
    // Negative frames mean that --frames was not given. "--screenshot a.png" alone gives 1, while
    // an explicit 30, or 0, stays.
    if (!o.screenshot.empty() && o.frames < 0) o.frames = 1;
    // The flag is needed for --skill because "--skill good" leaves the same value as the default.
    if ((o.immortal || !o.report.empty() || o.skillGiven) && !o.autoplay)
        return {std::nullopt, "--immortal, --report and --skill go with --autoplay"};
    // --script sets `console` as well, so it is refused here in the same way.
    if (o.console && (o.autoplay || !o.record.empty() || !o.replay.empty()))
        return {std::nullopt, "--autoplay, --record and --replay do not mix with --console"};
    if (!o.replay.empty() && (o.autoplay || !o.record.empty()))
        return {std::nullopt, "--replay plays a recording back: no --autoplay or --record"};
    if (o.console && !o.screenshot.empty())
        return {std::nullopt,
                "--screenshot and --console do not mix (use the console's screenshot command)"};
    return {o, {}};
}

}  // namespace app
