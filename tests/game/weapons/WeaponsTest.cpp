// The weapon table as WeaponSetting applies it, the card values, and the bonuses of
// weapon options and perks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/weapons/ShowMeWeaponinfo.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/WeaponTable.h"
#include "tests/game/player/PlayerScene.h"

namespace weapons_test {
namespace {

using player_test::PlayerScene;

// Tables of weapon codes, options and perks are run through WeaponSetting, the card functions and
// the game manager's Setting, and each result is compared with its row. In a weapon code the last
// digit picks the kind and the tens digit the rank, so 5, 15 and 25 are one weapon at three ranks;
// -1 is an empty slot or no option. Rows of a test share one character and manager, so the loops
// reset whatever an earlier row could leave behind.
struct Row {
    int code;
    int damage, stamina;
    float pull, range;
    unsigned magazine;  // what the magazine holds after equipping from a fresh character
    bool chargeable;
};

class Equip : public PlayerScene {};

TEST_F(Equip, EveryCodeAppliesItsRow) {
    // The largest unsigned value marks a magazine size that equipping did not touch.
    constexpr unsigned kNone = 0xFFFFFFFFu;
    const Row rows[] = {
        {0, 10, 1, 0.8f, 1.0f, kNone, false},  {1, 20, 1, 1.2f, 0.5f, kNone, false},
        {2, 10, 1, 1.0f, 0.5f, kNone, true},   {3, 5, 1, 0.2f, 1.0f, 1, false},
        {4, 20, 2, 0.5f, 3.0f, kNone, true},   {5, 15, 1, 0.65f, 1.2f, kNone, false},
        {6, 2, 0, 0.1f, 1.0f, 10, false},      {7, 5, 1, 0.1f, 2.0f, 5, false},
        {10, 15, 1, 0.9f, 1.0f, kNone, false}, {11, 30, 1, 1.2f, 0.6f, kNone, false},
        {12, 15, 1, 1.1f, 0.5f, kNone, true},  {13, 7, 1, 0.2f, 1.0f, 1, false},
        {14, 25, 2, 0.5f, 3.0f, kNone, true},  {15, 20, 1, 0.75f, 1.2f, kNone, false},
        {16, 3, 0, 0.1f, 1.0f, 10, false},     {17, 7, 1, 0.1f, 2.0f, 5, false},
        {20, 20, 1, 1.0f, 1.0f, kNone, false}, {21, 40, 1, 1.2f, 0.7f, kNone, false},
        {22, 20, 1, 1.2f, 0.5f, kNone, true},  {23, 9, 1, 0.2f, 1.0f, 1, false},
        {24, 30, 2, 0.5f, 3.0f, kNone, true},  {25, 25, 1, 0.85f, 1.2f, kNone, false},
        {26, 4, 0, 0.1f, 1.0f, 10, false},     {27, 9, 1, 0.1f, 2.0f, 5, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // Weapons without a magazine leave bulletcount alone. Without this reset, code 10 would
        // still read the 5 set by code 7.
        mc->bulletcount = kNone;
        mc->WeaponSetting(r.code);
        MoveCharacter::WeaponStats s = mc->weaponStats();
        EXPECT_EQ(mc->code, r.code);
        EXPECT_EQ(s.Damage, r.damage);
        EXPECT_EQ(s.StaminaUsage, r.stamina);
        EXPECT_FLOAT_EQ(s.pullpower, r.pull);
        EXPECT_FLOAT_EQ(s.RangePower, r.range);
        EXPECT_EQ(mc->bulletcount, r.magazine);
        // Equipping also fills the magazine to its size.
        EXPECT_EQ(mc->mybullet, r.magazine);
        EXPECT_EQ(mc->isChargable, r.chargeable);
        // Ranks share an animator: codes 7, 17 and 27 all use entry 7 of the bank.
        EXPECT_EQ(mc->WeaponAni->controller(),
                  gm->WeaponAnimatorBank[static_cast<size_t>(r.code % 10)]);
    }
}

TEST_F(Equip, CodesOutsideTheTableKeepThePreviousStats) {
    // Last digits 8 and 9 name no kind, and 35 has a known kind but a rank beyond the table.
    for (int code : {8, 9, 18, 19, 28, 35}) {
        SCOPED_TRACE(code);
        // Equipped anew for each code, so the stats that must survive (20, 1.2 and 0.5) are known,
        // and a chargeable weapon shows that this flag is cleared.
        mc->WeaponSetting(22);
        // Emptied so that the refill by the next call can be seen.
        mc->mybullet = 0;
        mc->WeaponSetting(code);
        EXPECT_EQ(mc->code, code);
        EXPECT_EQ(mc->weaponStats().Damage, 20);
        EXPECT_FLOAT_EQ(mc->weaponStats().pullpower, 1.2f);
        EXPECT_FLOAT_EQ(mc->weaponStats().RangePower, 0.5f);
        EXPECT_FALSE(mc->isChargable);  // the hammer's charge does not carry over
        EXPECT_EQ(mc->mybullet, mc->bulletcount);
    }
}

TEST_F(Equip, AMeleeWeaponKeepsTheLastMagazineSize) {
    mc->WeaponSetting(6);
    EXPECT_EQ(mc->mybullet, 10u);
    EXPECT_FALSE(mc->isChargable);
    // Code 1 brings no magazine size, so the 10 of code 6 stays and the magazine is filled from
    // it.
    mc->WeaponSetting(1);
    EXPECT_EQ(mc->bulletcount, 10u);
    EXPECT_EQ(mc->mybullet, 10u);
}

TEST_F(Equip, ChargeableWeaponsTakeTheChargeSpeed) {
    // Set before equipping, because the animator's parameter is read right after WeaponSetting
    // without a frame between.
    gm->chargespeed = 1.2f;
    mc->WeaponSetting(14);
    EXPECT_FLOAT_EQ(mc->WeaponAni->GetFloat("Chargespeed"), 1.2f);
}

TEST_F(Equip, TheBannerSlidesInWithTheWeaponsTextAndOut) {
    eng::GameObject* banner = mc->ShowmeWeaponInfoObject;
    // Activation starts the slide, so the banner has to be off at first.
    ASSERT_FALSE(banner->activeSelf());
    mc->WeaponSetting(24);
    EXPECT_TRUE(banner->activeSelf());
    auto* info = banner->GetComponent<ShowMeWeaponinfo>();
    EXPECT_EQ(ShowMeWeaponinfo::MyCode, 24);
    EXPECT_EQ(info->text->text, "CHARGE RIFLE\n<size=20>CHARGABLE AND LONG-RANGE.");
    eng::Vec2 shown{info->DesiredPos.x, info->DesiredPos.y};
    eng::Vec2 hidden{info->OriginalPos.x, info->OriginalPos.y};
    // First step in the frame of activation: 12 % of the way.
    EXPECT_NEAR(info->tct->anchoredPosition.y, hidden.y + (shown.y - hidden.y) * 0.12f, 1e-3f);
    Frame(29);
    // Each step covers 12 % of the way still to go and leaves 88 %. The step on activation and the
    // 29 frames make 30 steps, which leave about 2 % of the distance.
    float left = std::pow(0.88f, 30.0f);
    EXPECT_NEAR(info->tct->anchoredPosition.y, shown.y + (hidden.y - shown.y) * left, 1e-2f);
    // The position must be the same as before these 120 frames: the banner rests there instead of
    // creeping closer.
    Frame(120);
    EXPECT_NEAR(info->tct->anchoredPosition.y, shown.y + (hidden.y - shown.y) * left, 1e-2f);
    // The return is checked loosely. At the same 12 % a step, 13 steps back leave about 19 % of
    // the way, which is just inside the tolerance of a fifth.
    Frame(31);
    EXPECT_NEAR(info->tct->anchoredPosition.y, hidden.y, 0.2f * std::abs(hidden.y - shown.y));
    EXPECT_TRUE(banner->activeSelf());
    // An active banner does not slide again, and a code that is no weapon keeps the text.
    mc->WeaponSetting(9);
    EXPECT_EQ(info->text->text, "CHARGE RIFLE\n<size=20>CHARGABLE AND LONG-RANGE.");
    // Switching the banner off lets the next equip start it again. The last check finds it one
    // step from the hidden position, even though code 9 supplies no new text.
    banner->SetActive(false);
    mc->WeaponSetting(9);
    EXPECT_EQ(info->text->text, "CHARGE RIFLE\n<size=20>CHARGABLE AND LONG-RANGE.");
    EXPECT_NEAR(info->tct->anchoredPosition.y, hidden.y + (shown.y - hidden.y) * 0.12f, 1e-3f);
}

// The card's attack value is not always the damage applied on equipping: code 11 has 30 in both
// places, but code 14 shows 12 and hits with 25. Codes outside the table give -1 and count as
// long-range.
TEST(WeaponCards, AttackValueAndRangeByCode) {
    const struct {
        int code, attack;
        const char* range;
    } cases[] = {
        {0, 10, "Short-Range"}, {11, 30, "Short-Range"}, {22, 20, "Short-Range"},
        {5, 15, "Short-Range"}, {25, 25, "Short-Range"}, {3, 5, "Long-Range"},
        {14, 12, "Long-Range"}, {24, 16, "Long-Range"},  {6, 9, "Long-Range"},
        {16, 13, "Long-Range"}, {26, 17, "Long-Range"},  {7, 6, "Long-Range"},
        {17, 9, "Long-Range"},  {27, 12, "Long-Range"},  {8, -1, "Long-Range"},
        {19, -1, "Long-Range"}, {-1, -1, "Long-Range"},  {28, -1, "Long-Range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weaponjungbo(c.code), c.attack) << c.code;
        EXPECT_EQ(WeaponRange(c.code), c.range) << c.code;
    }
    // Both values fit last digit * 3 + tens digit: 7 * 3 + 1 = 22 for code 17.
    EXPECT_EQ(CardPictureIndex(17), 22);
    EXPECT_EQ(CardPictureIndex(0), 0);
}

// Each line starts with its own line break, so it can be appended to the attack text. Options
// outside 0 to 12 give an empty string, which leaves the card with a single line.
TEST(WeaponCards, OptionLines) {
    EXPECT_EQ(OptionCardLine(7), "\n<color=#F5F001>[A]</color> Atk Range +30%");
    EXPECT_EQ(OptionCardLine(4), "\n<color=#9731FA>[B]</color>Charging +20%");
    EXPECT_EQ(OptionCardLine(12), "\n<color=#9731FA>[B]</color> Stun Prob. +10%p");
    EXPECT_EQ(OptionCardLine(-1), "");
    EXPECT_EQ(OptionCardLine(13), "");
}

// The weapons and perks go in, and the remaining fields are what Setting must produce. charge is a
// factor that rests at 1, while the other bonuses rest at 0.
struct BonusCase {
    const char* what;
    WeaponData slot0, slot1;
    std::vector<int> perks;
    float push, range, damage, stun, charge, speed;
    int killPts, killGained, crisis;
    std::vector<int> perksAfter;
};

class Bonuses : public PlayerScene {};

TEST_F(Bonuses, OptionsAndPerksSetTheBonuses) {
    constexpr int kMax = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the literal would take a
    // wider type before the minus applied.
    constexpr int kMin = -2147483647 - 1;
    // Options of one family do not add up: in the first row slot 1's option 0 alone gives the push
    // of 0.15. Options of different families both count, as do perks on top of them. Option 7
    // gives 0.3 range and option 12 gives 0.1 stun, matching their card lines. An option in a slot
    // without a weapon counts for nothing.
    const BonusCase cases[] = {
        {"slot 1 wins a family", {0, 2}, {6, 0}, {}, 0.15f, 0, 0, 0, 1, 0, kMax, kMin, 0, {}},
        {"best perks add to the options",
         {0, -1},
         {6, 1},
         {5, 4, 7},
         0.425f,
         0,
         0.225f,
         0,
         1,
         0,
         kMax,
         kMin,
         0,
         {4, 5, 7}},
        {"kill threshold", {0, -1}, {-1, -1}, {0, 2}, 0, 0, 0, 0, 1, 0, 10, 0, 0, {0, 2}},
        {"no option on a new run", {3, -1}, {-1, 5}, {}, 0, 0, 0, 0, 1, 0, kMax, kMin, 0, {}},
        {"empty slot's option is ignored",
         {-1, 8},
         {-1, 9},
         {},
         0,
         0,
         0,
         0,
         1,
         0,
         kMax,
         kMin,
         0,
         {}},
        {"range, charge and stun",
         {1, 7},
         {4, 3},
         {12, 3, 9},
         0.075f,
         0.3f,
         0,
         0,
         1.1f,
         0.125f,
         kMax,
         kMin,
         5,
         {3, 9, 12}},
        {"stun option", {1, 12}, {-1, -1}, {}, 0, 0, 0, 0.1f, 1, 0, kMax, kMin, 0, {}},
        {"damage option and perk",
         {1, 10},
         {-1, -1},
         {6},
         0,
         0,
         0.275f,
         0,
         1,
         0,
         kMax,
         kMin,
         0,
         {6}},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the resting values, so that no bonus from the row before can enter this one. The
        // two kill values rest at the ends of the int range, and rows without a kill perk expect
        // them unchanged.
        gm->PushBonus = gm->AtkRangeBonus = gm->DamageBonus = gm->StunProbBonus = gm->SpeedBonus =
            0;
        gm->chargespeed = 1;
        gm->KillPts = kMax;
        gm->KillPtsGained = kMin;
        gm->CrisisDamageBonus = 0;
        gm->MyWeapon = {c.slot0, c.slot1};
        gm->MyTrait = c.perks;
        gm->Setting();
        // Compared with a tolerance because bonuses such as 0.425 are float sums.
        EXPECT_NEAR(gm->PushBonus, c.push, 1e-6f);
        EXPECT_NEAR(gm->AtkRangeBonus, c.range, 1e-6f);
        EXPECT_NEAR(gm->DamageBonus, c.damage, 1e-6f);
        EXPECT_NEAR(gm->StunProbBonus, c.stun, 1e-6f);
        EXPECT_NEAR(gm->chargespeed, c.charge, 1e-6f);
        EXPECT_NEAR(gm->SpeedBonus, c.speed, 1e-6f);
        EXPECT_EQ(gm->KillPts, c.killPts);
        EXPECT_EQ(gm->KillPtsGained, c.killGained);
        EXPECT_EQ(gm->CrisisDamageBonus, c.crisis);
        // Setting leaves the perks in ascending order: 5, 4, 7 becomes 4, 5, 7.
        EXPECT_EQ(gm->MyTrait, c.perksAfter);
    }
}

TEST_F(Bonuses, HealPerksAreUsedUpOneAStart) {
    gm->MyWeapon = {WeaponData(0), WeaponData(-1)};
    // Perk 10 heals and perk 11 grants a resurrection; having 10 twice shows that both copies heal
    // while just one is removed per start.
    gm->MyTrait = {10, 11, 10};
    mc->HP = 1;
    gm->Setting();
    EXPECT_EQ(mc->HP, 3);  // +3 twice, capped at MaxHP
    EXPECT_EQ(mc->Resurrection, 1);
    EXPECT_EQ(gm->MyTrait, (std::vector<int>{10, 11}));
    EXPECT_EQ(ToastMessageManager::TakeSent(),
              (std::vector<std::string>{"HP Recovered.", "HP Recovered."}));
    mc->HP = 1;
    // The remaining heal perk works once more, from 1 to the cap of 3, and is then gone.
    gm->Setting();
    EXPECT_EQ(mc->HP, 3);
    EXPECT_EQ(gm->MyTrait, (std::vector<int>{11}));
    // Perk 11 is not used up, so it adds one resurrection on each of the two starts.
    EXPECT_EQ(mc->Resurrection, 2);
}

}  // namespace
}  // namespace weapons_test
