// ringout-stage: the stage map tool.
//   decode FILE                 print the plain JSON of a map
//   encode FILE.json [--key K]  write FILE.map from a JSON array of spawn records
//   build [--design DIR] [--out DIR]  regenerate the shipped maps from the design files
//   check [--design DIR] [--maps DIR] the shipped maps are exactly what the design gives
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/stageSaver.h"
#include "tools/stage/StageDesign.h"

namespace fs = std::filesystem;

namespace {

// Returns 1 so a command can end with "return Fail(...)" and that value becomes the exit status of
// the process.
int Fail(const std::string& message) {
    std::cerr << "ringout-stage: " << message << "\n";
    return 1;
}

int Usage() {
    return Fail(
        "usage: ringout-stage decode FILE | encode FILE.json [--key K] | "
        "build [--design DIR] [--out DIR] | check [--design DIR] [--maps DIR]");
}

// The file's text, or nullopt with what is wrong in `why` (never an exception: a link
// loop or a name too long is an answer, not an abort).
std::optional<std::string> ReadFile(const std::string& path, std::string& why) {
    // The error_code overload reports a failed lookup through `ec` instead of throwing. It follows
    // links, so a link to a regular file is accepted, while a directory ends in "not a plain file"
    // below.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    if (status.type() != fs::file_type::regular) {
        why = status.type() == fs::file_type::not_found ? "no such file" : "not a plain file";
        return std::nullopt;
    }
    // Log output is muted only for the read, since the caller prints `why` itself. The sink that
    // was active before goes back in right after, on success and on failure.
    auto sink = eng::Debug::SetSink([](eng::LogLevel, std::string_view) {});
    auto text = eng::Files::ReadAllText(path);
    eng::Debug::SetSink(sink);
    if (!text) why = std::strerror(errno);
    return text;
}

// Options after the command: --name VALUE pairs.
bool Option(const std::vector<std::string>& args, const std::string& name, std::string& value) {
    // Stopping one short of the end keeps args[i + 1] in range. The first match wins, and without
    // one `value` is left untouched, so callers can preload it with a default.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) {
            value = args[i + 1];
            return true;
        }
    return false;
}

int Decode(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage();
    std::string why;
    auto text = ReadFile(args[0], why);
    if (!text) return Fail(args[0] + ": cannot read the file: " + why);
    auto json = stageSaver::Unscramble(*text, &why);
    // Text that unscrambles is not enough: the records must also be readable before anything is
    // printed. Both steps report into the same `why`, and what gets printed is the unscrambled
    // text itself, not a rewrite of the parsed records.
    if (!json || !stageSaver::Read(*text, &why)) return Fail(args[0] + ": not a stage map: " + why);
    std::cout << *json << "\n";
    return 0;
}

int Encode(const std::vector<std::string>& args) {
    if (args.empty() || (args.size() != 1 && args.size() != 3)) return Usage();
    // -1 stands for "no key given" and later selects the Execute overload without a key.
    int key = -1;
    if (args.size() == 3) {
        if (args[1] != "--key") return Usage();
        char* end = nullptr;
        long parsed = std::strtol(args[2].c_str(), &end, 10);
        // The whole argument must be digits that strtol consumes: "12x" stops at the x and an
        // empty string is refused, both giving -1. The bound of 1000 is tested before the cast to
        // int, because with a 64-bit long a value such as 4294967306 would otherwise typically
        // narrow to 10 and pass as a valid key.
        key = (!args[2].empty() && *end == '\0' && parsed >= 0 && parsed < 1000)
                  ? static_cast<int>(parsed)
                  : -1;
        if (key < stageSaver::MinKey || key > stageSaver::MaxKey)
            return Fail("the key must be a whole number from 10 to 62, not \"" + args[2] + "\"");
    }
    std::string why;
    auto text = ReadFile(args[0], why);
    if (!text) return Fail(args[0] + ": cannot read the file: " + why);
    auto records = eng::ReadJson<std::vector<SpawnDatum>>(*text);
    if (!records)
        return Fail(
            args[0] +
            ": not a JSON array of records {\"Code\",\"Time\",\"Positionx\",\"Positiony\"}");

    // The map lands beside its input: "maps/foo.json" gives directory "maps" and stem "foo", hence
    // foo.map in there. A bare "foo.json" has no parent path, so "." is used.
    fs::path in(args[0]);
    fs::path dir = in.has_parent_path() ? in.parent_path() : fs::path(".");
    eng::Files::SetDataPath(dir.string());
    stageSaver saver;
    saver.Datas = *records;
    // SS is a shared pointer to a local object here, so it must be reset to null before this
    // function returns.
    stageSaver::SS = &saver;
    // The export's log lines carry the scrambled text; the tool says where the map went.
    auto sink = eng::Debug::SetSink([](eng::LogLevel, std::string_view) {});
    if (key < 0) {
        saver.Execute(in.stem().string());
    } else {
        saver.Execute(in.stem().string(), key);
    }
    eng::Debug::SetSink(sink);
    stageSaver::SS = nullptr;
    std::string out = eng::Files::dataPath() + in.stem().string() + ".map";
    if (!eng::Files::Exists(out)) return Fail(out + ": could not be written");
    std::cout << "wrote " << out << " (" << records->size() << " records)\n";
    return 0;
}

// A map held in memory: `name` has no extension (Build adds ".txt"), and `text` is the encoded
// content ready to be written or compared.
struct BuiltMap {
    std::string name;
    std::string text;
};

// Every shipped map from the design files, or an error.
std::optional<std::vector<BuiltMap>> BuildAll(const std::string& designDir, std::string& error) {
    std::vector<BuiltMap> maps;
    // Indexed directly by round number, so slots 0 to 99 exist. It serves to catch duplicates
    // across all five files and, at the end, gaps.
    std::vector<bool> seen(100, false);
    for (char block : std::string("abcde")) {
        std::string path =
            (fs::path(designDir) / (std::string("design-") + block + ".json")).string();
        std::string why;
        auto text = ReadFile(path, why);
        if (!text) {
            error = path + ": cannot read the design file: " + why;
            return std::nullopt;
        }
        auto rounds = stagetool::ParseDesign(*text, error);
        if (!rounds) {
            error = path + ": " + error;
            return std::nullopt;
        }
        for (const auto& round : *rounds) {
            std::string name = GameManager::StageMapName(round.round);
            // The eighth character of a map name is its block letter, which ties each round to the
            // one design file it may appear in.
            if (name[7] != block) {
                error =
                    path + ": round " + std::to_string(round.round) + " belongs to another block";
                return std::nullopt;
            }
            if (seen[static_cast<size_t>(round.round)]) {
                error = path + ": round " + std::to_string(round.round) + " is designed twice";
                return std::nullopt;
            }
            seen[static_cast<size_t>(round.round)] = true;
            auto records = stagetool::Expand(round);
            std::string why = stagetool::CheckRecords(records);
            if (!why.empty()) {
                error = path + ": round " + std::to_string(round.round) + ": " + why;
                return std::nullopt;
            }
            // The key depends only on the name, so the same design encodes with the same key each
            // time; check relies on this when it compares whole texts.
            maps.push_back({name, stageSaver::Encode(records, stagetool::KeyFor(name))});
        }
    }
    // Rounds 20, 40, 60 and 80 need no design. The other 95 rounds from 1 to 99 must each have
    // been seen.
    for (int r = 1; r < 100; ++r)
        if (r % 20 != 0 && !seen[static_cast<size_t>(r)]) {
            error = "round " + std::to_string(r) + " has no design";
            return std::nullopt;
        }
    return maps;
}

// Build and check share this path so both work from the same generated maps; `checkOnly` decides
// whether these are compared or written, and which option names the maps directory.
int Build(const std::vector<std::string>& args, bool checkOnly) {
    std::string designDir = RINGOUT_STAGE_DESIGN_DIR;
    std::string mapsDir = RINGOUT_STAGE_MAPS_DIR;
    Option(args, "--design", designDir);
    Option(args, checkOnly ? "--maps" : "--out", mapsDir);
    std::string error;
    // Everything is built in memory first, so a mistake in any design file ends the command before
    // a single map is written.
    auto maps = BuildAll(designDir, error);
    if (!maps) return Fail(error);
    int differing = 0;
    for (const auto& map : *maps) {
        std::string path = (fs::path(mapsDir) / (map.name + ".txt")).string();
        if (checkOnly) {
            std::string why;
            auto shipped = ReadFile(path, why);
            // An unreadable or absent map counts as differing too. The loop carries on, so one run
            // lists every map that is out of step.
            if (!shipped || *shipped != map.text) {
                std::cerr << "ringout-stage: " << path << " differs from the design\n";
                ++differing;
            }
        } else if (!eng::Files::WriteAllText(path, map.text)) {
            return Fail(path + ": could not be written");
        }
    }
    // Only check raises the count, and a nonzero count makes the command exit with 1, so scripts
    // can depend on it.
    if (differing) return Fail(std::to_string(differing) + " maps differ: run ringout-stage build");
    std::cout << (checkOnly ? "checked " : "wrote ") << maps->size() << " maps in " << mapsDir
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    // With a command and nothing else, argc is 2 and both ends of the range coincide, giving an
    // empty list.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "decode") return Decode(args);
    if (command == "encode") return Encode(args);
    if (command == "build") return Build(args, false);
    if (command == "check") return Build(args, true);
    return Usage();
}
