#pragma once
// The built-in player's choices between rounds: which card to take, whether to upgrade.
// Ties are broken with the player's own seeded generator.
#include <random>

namespace autoplay {

// The card to take on the pick screen now open (0 to 2), or -1 to pass.
int ChooseCard(std::mt19937& rng);
// The weapon slot to upgrade with `seeds` in hand (keeping enough for a continue), or -1.
int ChooseUpgrade(int seeds);

}  // namespace autoplay
