#pragma once
// The order of the keys in the dump's shared sections. Several files fill each of these
// sections (MergeSection), and every one of them puts the keys in this order.
#include <array>

namespace console::dump_order {

inline constexpr std::array<const char*, 17> kGame = {
    "StageNum",       "isPaused",      "StageMonsternum",   "monsterIkilledThisStage",
    "monsterIkilled", "MyWeapon",      "MyTrait",           "statData",
    "PushBonus",      "AtkRangeBonus", "DamageBonus",       "StunProbBonus",
    "chargespeed",    "SpeedBonus",    "CrisisDamageBonus", "KillPts",
    "KillPtsGained"};
inline constexpr std::array<const char*, 12> kObjects = {
    "bullet", "BulletType2", "BulletType3", "Fireball",  "FireBomb",  "Explosion",
    "web",    "spikeTrap",   "WindTrap",    "lasertrap", "Gunflower", "QueenMob"};
inline constexpr std::array<const char*, 11> kStatics = {
    "allstoptime", "Stun",     "windXinfluence", "isAttackDone",  "bosscnt",       "GasBombCnt",
    "SeedCnt",     "isEnding", "isZero",         "stageInfoCode", "weaponInfoCode"};
inline constexpr std::array<const char*, 10> kScreens = {
    "ResultUI",  "WPG",        "WUUI",    "ForceQuitUI", "StartingScene",
    "StageInfo", "WeaponInfo", "BossImg", "CheckBox",    "CashObj"};
inline constexpr std::array<const char*, 4> kTexts = {"RoundTXT", "Stage", "Seed", "cards"};
inline constexpr std::array<const char*, 8> kPrefs = {
    "seeds", "best", "STAT20", "STAT21", "STAT22", "STAT23", "isContinue", "SAVELEVEL"};

}  // namespace console::dump_order
