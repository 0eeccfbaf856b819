#pragma once
// The fixed values of the file formats: the saved-game file name part, the value that
// scrambles the saved game, and the two values that scramble the seed and best-round keys.
// They belong to the formats and only obfuscate; they guard nothing.
#include <string>

namespace RoundKeys {

inline constexpr const char* SaveCode = "RNGOUTARENA?SAVEGM";  // 18 characters
inline constexpr int SaveFileValue = 47;                       // two decimal digits
inline constexpr int SeedKeyValue = 29;
inline constexpr int BestRoundKeyValue = 37;

inline constexpr const char* SaveFileName = "chardonnay.pelko";
inline constexpr const char* StatKeyFormat = "STAT2";  // followed by the stat index 0..3
inline constexpr const char* IsContinueKey = "isContinue";
inline constexpr const char* SaveLevelKey = "SAVELEVEL";

// Bhappy("Seed", SeedKeyValue) and Bhappy("BESTSCORE", BestRoundKeyValue).
std::string SeedKey();
std::string BestRoundKey();
// persistentDataPath + SaveCode + "chardonnay.pelko", joined as they are.
std::string SaveFilePath();
std::string StatKey(int index);

}  // namespace RoundKeys
