#pragma once
// What the pick and upgrade screens write on a weapon card, and the weapon info banner's
// text. Both screens use these same tables.
#include <string>
#include <string_view>

// "Short-Range" or "Long-Range"; the pick screen chooses the slot by it.
std::string WeaponRange(int code);
// The attack value shown on a card, or -1 (with a developer warning) for a code that is
// not a weapon.
int weaponjungbo(int code);
// The line an option appends to a card (with its leading line break), or "" for none.
std::string_view OptionCardLine(int option);
// The banner's name and one-line description of a weapon kind, or "" for other kinds.
std::string_view WeaponInfoText(int kind);
// A weapon card's text: "ATK {attack} | {range}", then the option's line when it has one.
std::string CardText(int code, int option);
