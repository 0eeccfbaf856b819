/*
 * Builds the preference keys and the save path from the constants in RoundKeys.h; changing one of
 * those leaves values stored under the old name unread.
 */
#include "game/rounds/RoundKeys.h"

#include "engine/storage/Files.h"
#include "game/rounds/stageSaver.h"

namespace RoundKeys {

std::string SeedKey() {
    return stageSaver::Bhappy("Seed", SeedKeyValue);
}

std::string BestRoundKey() {
    return stageSaver::Bhappy("BESTSCORE", BestRoundKeyValue);
}

std::string SaveFilePath() {
    return eng::Files::persistentDataPath() + SaveCode + SaveFileName;
}

// Index 3 gives "STAT23".
std::string StatKey(int index) {
    return StatKeyFormat + std::to_string(index);
}

}  // namespace RoundKeys
