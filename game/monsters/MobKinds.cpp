/*
 * Answers questions about a monster kind from one constant table and a few switches, all keyed by
 * the same integer code. Row hands out a pointer into the table and is the one lookup that refuses
 * a code outside it; the sound, recovery and touch lookups give their default for a code without a
 * case of its own. BarFill stands apart and works on plain amounts. Nothing here changes at run
 * time, so calls may come in any order.
 */
#include "game/monsters/MobKinds.h"

#include <array>

namespace MobKinds {

namespace {

// Shorthand for an unset optional in the rows below; the plain int, float and bool columns cannot
// take it.
constexpr std::nullopt_t keep = std::nullopt;

// HP, gauge threshold, walks, armed, feet height, step, lunge strength, push factor,
// weapon picture, shadow height, mass.
const std::array<MobKind, 20> kRows{{
    {40, keep, true, false, keep, 0.1f, 0.2f, 1, -1, 0.5f, keep},
    {80, 100, false, true, 1.25f, 0.1f, 0.2f, 1, 0, -1, 1.5f},
    {80, 40, true, false, 1.25f, 0.2f, 0.2f, 1, -1, -1, keep},
    {120, 60, true, false, 1.4f, 0.05f, 0.7f, 1, -1, -1, 1.33f},
    {80, 180, true, true, 1.25f, 0.2f, 0.2f, 1, 2, -1, 1.5f},
    {400, 90, true, true, keep, 0.15f, 0.2f, 1, 1, -0.5f, keep},
    {160, 90, true, true, 1.25f, 0.24f, 0.2f, 1, 3, -1, 1.2f},
    {40, keep, true, false, keep, 0.1f, 0.2f, 1, -1, 0.5f, keep},
    {80, keep, true, false, keep, 0.04f, 0.5f, 1, -1, 0.5f, keep},
    {40, keep, true, false, keep, 0.1f, 0.2f, 1, -1, 0.5f, keep},
    {20, keep, true, false, keep, 0.1f, 0.5f, 0.8f, -1, 0.5f, keep},
    {20, keep, true, false, keep, 0.14f, 0.2f, 0.6f, -1, 0.5f, keep},
    {5, keep, true, false, keep, 0.15f, 0.5f, 0.4f, -1, 0.5f, keep},
    {40, keep, true, true, keep, 0.1f, 0.6f, 0.4f, 4, 0.5f, keep},
    {40, keep, true, true, keep, 0.1f, 0.6f, 0.4f, 8, 0.5f, keep},
    {80, keep, true, true, keep, 0.1f, 0.6f, 1, 7, 0.5f, keep},
    {80, keep, true, true, keep, 0.12f, 0.6f, 0.4f, 6, 0.5f, keep},
    {120, keep, true, true, keep, 0.05f, 0.6f, 0.4f, 5, 0.5f, 1.4f},
    {100, keep, false, false, keep, 0, 0.2f, 1, -1, 0.5f, keep},
    {5, 100, true, false, keep, 0.1f, 0.2f, 1, -1, 0.5f, keep},
}};

}  // namespace

const MobKind* Row(int code) {
    // Both bounds are tested while the code is still signed: a negative value cast to size_t would
    // index far past the array.
    if (code < 0 || code >= static_cast<int>(kRows.size())) return nullptr;
    return &kRows[static_cast<size_t>(code)];
}

int AttackSound(int code) {
    switch (code) {
        case 0:
        case 7:
        case 11:
        case 12:
            return 0;
        case 8:
        case 10:
        case 19:
            return 3;
        default:
            return 6;
    }
}

int RecoveryFrames(int code) {
    switch (code) {
        case 3:
        case 13:
            return 80;
        case 4:
        case 5:
            return 120;
        case 14:
            return 28;
        default:
            return 40;
    }
}

// Groups the codes exactly as AttackSound does and returns its number plus one, so code 8 gives 3
// there and 4 here. Moving a kind to another group in one switch needs the same move in the other
// to keep the pair.
int DeathSound(int code) {
    switch (code) {
        case 0:
        case 7:
        case 11:
        case 12:
            return 1;
        case 8:
        case 10:
        case 19:
            return 4;
        default:
            return 7;
    }
}

float BarFill(int amount, int whole) {
    // Casting before dividing keeps the fraction: 30 of 40 gives 0.75, not 0. An overfull 50 of 40
    // gives 1.25 and is cut to 1. The whole must not be zero, since 0 of 0 is NaN and passes both
    // comparisons unchanged.
    float f = static_cast<float>(amount) / static_cast<float>(whole);
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

Touch TouchOf(int code) {
    switch (code) {
        case 3:
            return Touch::Flip;
        case 9:
        case 15:
            return Touch::HeavyKnock;
        case 11:
            return Touch::Burst;
        default:
            return Touch::Knock;
    }
}

}  // namespace MobKinds
