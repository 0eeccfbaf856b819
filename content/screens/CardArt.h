#pragma once
// The cards of the pick and upgrade screens, drawn once per program: the 24 weapon cards
// (kind x rank, at the card picture index kind x 3 + rank), the perk cards by perk id,
// the empty slot's card and the back that a turning card shows.
#include <vector>

#include "engine/render/Texture.h"

namespace content::card_art {

// Card pictures are drawn at the size the screens show them.
inline constexpr int kCardWidth = 300;
inline constexpr int kCardHeight = 400;
// The part of a card under its text label (pixels from the top): the face leaves it
// dark and plain so that the label reads.
inline constexpr int kTextTop = 262;

const std::vector<eng::SpriteRef>& WeaponCards();
const std::vector<eng::SpriteRef>& PerkCards();  // ids 0-12
eng::SpriteRef EmptyCard();
eng::SpriteRef CardBackPicture();

}  // namespace content::card_art
