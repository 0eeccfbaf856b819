#pragma once
// Which trap an ordinary round places: the wind, one laser on a random side, both lasers,
// the gun flower, or none. Boss rounds (multiples of 20) never appear.
enum class TrapKind { None, Wind, OneLaser, TwoLasers, GunFlower };

TrapKind TrapForRound(int stageNum);
