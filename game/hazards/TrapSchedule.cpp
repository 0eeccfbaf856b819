/*
 * Searches four fixed lists in turn and returns the kind of the first that holds the round: 85
 * gives TwoLasers, 87 None. No round is in two lists; if one were, the earlier test would win.
 */
#include "game/hazards/TrapSchedule.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array kWind{3, 17, 28, 32, 41, 59, 68, 78, 88, 99};
constexpr std::array kOneLaser{5, 15, 25, 35, 45, 55, 65, 75};
constexpr std::array kTwoLasers{85, 95};
constexpr std::array kGunFlower{10, 22, 37, 43, 50, 57, 62, 66, 70, 74, 82, 86, 90, 94, 98};

template <class Rounds>
bool In(const Rounds& rounds, int n) {
    return std::find(rounds.begin(), rounds.end(), n) != rounds.end();
}
}  // namespace

TrapKind TrapForRound(int n) {
    if (In(kWind, n)) return TrapKind::Wind;
    if (In(kOneLaser, n)) return TrapKind::OneLaser;
    if (In(kTwoLasers, n)) return TrapKind::TwoLasers;
    if (In(kGunFlower, n)) return TrapKind::GunFlower;
    return TrapKind::None;
}
