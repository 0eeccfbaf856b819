// The stage map of an ordinary round: the letter of its block of twenty, then num mod 20.
#include "game/rounds/GameManager.h"

std::string GameManager::StageMapName(int num) {
    const int block = num / 20;
    const char letter = block >= 1 && block <= 4 ? static_cast<char>('a' + block) : 'a';
    return std::string("Assets-") + letter + "-" + std::to_string(num % 20);
}
