/*
 * Keeps the seed balance and the best round in the preferences, reading the stored value afresh on
 * each call, so no cached copy can go stale.
 */
#include "game/rounds/Seeds.h"

#include "engine/storage/Prefs.h"
#include "game/common/Counters.h"
#include "game/records/Records.h"
#include "game/rounds/RoundKeys.h"

namespace Seeds {

int Balance() {
    return eng::Prefs::GetInt(RoundKeys::SeedKey(), 0);
}

void Add(int amount) {
    records::Records::SeedsEarned(amount);
    SetBalance(SaturatingAdd(Balance(), amount));
}

void SetBalance(int value) {
    eng::Prefs::SetInt(RoundKeys::SeedKey(), value);
}

int BestRound() {
    return eng::Prefs::GetInt(RoundKeys::BestRoundKey(), 0);
}

void RaiseBestRound(int round) {
    // An equal or lower round writes nothing: with 40 stored, 35 leaves 40.
    if (BestRound() < round) SetBestRound(round);
}

void SetBestRound(int value) {
    eng::Prefs::SetInt(RoundKeys::BestRoundKey(), value);
}

}  // namespace Seeds
