#pragma once
// The weapon catalogue: a weapon code is kind + 10 x rank (ranks C, B, A); kinds 0-7 are
// LANCE, AXE, HAMMER, SHOT GUN, CHARGE RIFLE, SWORD, PISTOL, RIFLE.
#include <optional>

struct WeaponRow {
    int Damage;
    int StaminaUsage;
    float pullpower;
    float RangePower;
    std::optional<unsigned> bulletcount;  // guns only; other weapons keep the old magazine
    bool chargeable;
};

inline int WeaponKind(int code) {
    return code % 10;
}
inline int WeaponRank(int code) {
    return code / 10;
}
// Index into the card picture pools: three pictures per kind, in rank order C, B, A.
inline int CardPictureIndex(int code) {
    return WeaponKind(code) * 3 + WeaponRank(code);
}

// The row that equipping `code` applies, or none for codes outside the catalogue.
std::optional<WeaponRow> WeaponRowFor(int code);
