#pragma once
// Stage maps and the text scrambler. A map is two key digits (10..62) followed by the
// scrambled compact JSON array of its spawn records. The scrambler also hides the saved
// game and two preference keys.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/rounds/SpawnDatum.h"

class stageSaver : public eng::Component {
  public:
    static stageSaver* SS;  // the writer whose records Execute exports
    std::vector<SpawnDatum> Datas;
    std::string FileName;

    // The decimal text of `hash` followed by `str` with every UTF-8 byte XORed with the low
    // 8 bits of `hash` (and decoded again as UTF-8). Its own inverse for ASCII and keys < 128.
    static std::string Bhappy(std::string_view str, int hash);

    // Exports SS's records as the map file dataPath + code + ".map" with a random key.
    void Execute(const std::string& code);
    // The same with a chosen key (10..62).
    void Execute(const std::string& code, int key);

    // The map text of `records` under `key`.
    static std::string Encode(const std::vector<SpawnDatum>& records, int key);
    // The plain JSON of a map text, or nullopt (with the reason in `error`) when it is no map.
    static std::optional<std::string> Unscramble(std::string_view mapText,
                                                 std::string* error = nullptr);
    // The records of a map text, or nullopt (with the reason in `error`) when it cannot be
    // read or its records are no playable round (CheckRecords).
    static std::optional<std::vector<SpawnDatum>> Read(std::string_view mapText,
                                                       std::string* error = nullptr);
    // Why records are no playable round, or empty when they are one: at least one record,
    // each a monster code 0-19, a time from 0 to MaxTime and a place on the floor.
    static std::string CheckRecords(const std::vector<SpawnDatum>& records);

    // Registers this writer as the one whose spawn points were drawn last.
    void OnGUI() override;

    static constexpr int MinKey = 10;
    static constexpr int MaxKey = 62;
    // Ten minutes of game time in map units of 8 s: far beyond any round's last spawn, and
    // short of a round that never ends.
    static constexpr float MaxTime = 75;
};
