/*
 * A constant table holds the stats for three ranks of eight weapon kinds, and a single lookup
 * splits a code into those two indices. The row is returned by value, so a caller can change its
 * copy without altering the table.
 */
#include "game/weapons/WeaponTable.h"

#include <array>

namespace {

// Marks a weapon without a magazine of its own, which is different from a magazine of zero.
constexpr std::optional<unsigned> kNoMag = std::nullopt;

// [rank][kind]
const std::array<std::array<WeaponRow, 8>, 3> kRows{{
    {{
        {10, 1, 0.8f, 1.0f, kNoMag, false},
        {20, 1, 1.2f, 0.5f, kNoMag, false},
        {10, 1, 1.0f, 0.5f, kNoMag, true},
        {5, 1, 0.2f, 1.0f, 1u, false},
        {20, 2, 0.5f, 3.0f, kNoMag, true},
        {15, 1, 0.65f, 1.2f, kNoMag, false},
        {2, 0, 0.1f, 1.0f, 10u, false},
        {5, 1, 0.1f, 2.0f, 5u, false},
    }},
    {{
        {15, 1, 0.9f, 1.0f, kNoMag, false},
        {30, 1, 1.2f, 0.6f, kNoMag, false},
        {15, 1, 1.1f, 0.5f, kNoMag, true},
        {7, 1, 0.2f, 1.0f, 1u, false},
        {25, 2, 0.5f, 3.0f, kNoMag, true},
        {20, 1, 0.75f, 1.2f, kNoMag, false},
        {3, 0, 0.1f, 1.0f, 10u, false},
        {7, 1, 0.1f, 2.0f, 5u, false},
    }},
    {{
        {20, 1, 1.0f, 1.0f, kNoMag, false},
        {40, 1, 1.2f, 0.7f, kNoMag, false},
        {20, 1, 1.2f, 0.5f, kNoMag, true},
        {9, 1, 0.2f, 1.0f, 1u, false},
        {30, 2, 0.5f, 3.0f, kNoMag, true},
        {25, 1, 0.85f, 1.2f, kNoMag, false},
        {4, 0, 0.1f, 1.0f, 10u, false},
        {9, 1, 0.1f, 2.0f, 5u, false},
    }},
}};

}  // namespace

// Rank is the outer index here, the reverse of the card attack table. Code 15 is rank 1, kind 5,
// and gives the row with damage 20; 18 and 28 give none.
std::optional<WeaponRow> WeaponRowFor(int code) {
    if (code < 0 || code > 27 || WeaponKind(code) > 7) return std::nullopt;
    return kRows[static_cast<size_t>(WeaponRank(code))][static_cast<size_t>(WeaponKind(code))];
}
