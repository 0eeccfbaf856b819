#pragma once
// The stage design: per block of twenty rounds, a readable file of waves ("4 slimes from
// the north, one every 1.5 s"); expanding the waves gives each round's spawn records.
#include <optional>
#include <string>
#include <vector>

#include "game/rounds/SpawnDatum.h"

namespace stagetool {

struct Wave {
    int kind = 0;
    int count = 1;
    double at = 0;     // seconds of game time after the round starts
    double every = 0;  // seconds between two monsters of the wave
    double from = 90;  // direction of the first monster, degrees (0 = right, 90 = up)
    double step = 0;   // degrees between two monsters of the wave (default: a ring)
    double radius = 4.5;
};

struct RoundDesign {
    int round = 0;
    std::vector<Wave> waves;
};

// The rounds of one design file, or nullopt with the reason in `error`.
std::optional<std::vector<RoundDesign>> ParseDesign(const std::string& text, std::string& error);

// The records of a round, in spawn order (waves interleave by time).
std::vector<SpawnDatum> Expand(const RoundDesign& round);

// Why a round's records are no playable map, or empty when they are.
std::string CheckRecords(const std::vector<SpawnDatum>& records);

// The key a shipped map is written with: fixed per name, so builds are reproducible.
int KeyFor(const std::string& mapName);

// Spawn places stay this far from the centre and inside this radius (the floor is √47).
inline constexpr float kMinSpawnRadius = 2.0f;
inline constexpr float kMaxSpawnRadius = 5.2f;

}  // namespace stagetool
