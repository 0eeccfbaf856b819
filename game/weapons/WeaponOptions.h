#pragma once
// What a weapon option does to the game manager's bonuses. Each option assigns its field
// (it does not add), so of two options of one family the one applied last wins.
class GameManager;

void ApplyWeaponOption(GameManager& gm, int option);
