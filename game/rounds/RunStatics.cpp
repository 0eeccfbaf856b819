/*
 * Puts program-wide values of several classes back to fixed starting values in one pass;
 * GameManager.cpp registers it as the daily run's fresh-start hook.
 */
#include "game/rounds/RunStatics.h"

#include "game/boss/Boss.h"
#include "game/hazards/ShowmeStageInfo.h"
#include "game/hazards/WindTrap.h"
#include "game/hazards/beam.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/changemyrotation.h"
#include "game/rounds/GameManager.h"
#include "game/screens/Swap.h"
#include "game/screens/gotosetting.h"
#include "game/weapons/ShowMeWeaponinfo.h"

void ResetRunStatics() {
    Mob::allstoptime = 0;
    Joystick::Stun = 0;
    WindTrap::windXinfluence = 0;
    beam::isAttackDone = true;
    Boss::ResetCounters();
    ShowmeStageInfo::MyCode = 0;
    ShowMeWeaponinfo::MyCode = 0;
    changemyrotation::CursorPos = eng::Quat::identity();
    Swap::isZero = true;
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
    // While abc is empty SaveAccepted returns false, so an earlier run's snapshot cannot be
    // written to the save file.
    GameManager::abc.clear();
    GameManager::GameData = GD{};
}
