#pragma once
// Counters that only ever grow by small steps but may start from any stored value (a seed
// balance edited to near INT_MAX): they stop at the ends of int instead of wrapping round.
#include <climits>

inline int SaturatingAdd(int value, int amount) {
    if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
    if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
    return value + amount;
}
