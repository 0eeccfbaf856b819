#pragma once
// What the templates and the controllers share about each boss: its look, its code, the
// colour and place of its tells, and the slot of its HP bar.
#include "content/boss/BossArt.h"
#include "engine/core/Math.h"

namespace content::bosskinds {

struct Kind {
    const char* name;  // over its HP bar
    bossart::Look look;
    int code;
    eng::Color tell;   // the glow before it strikes
    eng::Vec2 tellAt;  // where the glow sits, from the origin, facing left
    int barSlot;       // 0: alone; 1, 2: left and right when two share the round
};

// By boss template index; index 5 is the queen, who has no boss code.
const Kind& Of(int index);

}  // namespace content::bosskinds
