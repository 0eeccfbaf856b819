// Setting(code): every kind's row, and a code outside the twenty.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/monsters/MobWeapon.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

// Spawns a monster from the shared template for each code and compares what Setting(code) left on
// it with a table of expected values. The values are read straight after Spawn(), with no frame
// between, so the gauge and health still stand where Setting() put them. Codes 0 to 19 each have a
// row that covers the stats, the body's mass, the shadow, the animator and the weapon. A code
// without a row must leave a usable monster with the template's values.
class MobSetting : public MonsterScene {};

struct Row {
    int code, HP, threshold;
    bool walks, armed;
    float feet, step, atkRange, pullpower;
    int weapon;  // bank index, -1 hidden
    float shadow, mass;
};

TEST_F(MobSetting, EveryKindTakesItsRow) {
    // A kind is armed exactly when its weapon index is not -1. The index does not follow the code:
    // 14 takes weapon 8 and 17 takes weapon 5.
    const Row rows[] = {
        {0, 40, 100, true, false, 0.5f, 0.1f, 0.2f, 1, -1, 0.5f, 1},
        {1, 80, 100, false, true, 1.25f, 0.1f, 0.2f, 1, 0, -1, 1.5f},
        {2, 80, 40, true, false, 1.25f, 0.2f, 0.2f, 1, -1, -1, 1},
        {3, 120, 60, true, false, 1.4f, 0.05f, 0.7f, 1, -1, -1, 1.33f},
        {4, 80, 180, true, true, 1.25f, 0.2f, 0.2f, 1, 2, -1, 1.5f},
        {5, 400, 90, true, true, 0.5f, 0.15f, 0.2f, 1, 1, -0.5f, 1},
        {6, 160, 90, true, true, 1.25f, 0.24f, 0.2f, 1, 3, -1, 1.2f},
        {7, 40, 100, true, false, 0.5f, 0.1f, 0.2f, 1, -1, 0.5f, 1},
        {8, 80, 100, true, false, 0.5f, 0.04f, 0.5f, 1, -1, 0.5f, 1},
        {9, 40, 100, true, false, 0.5f, 0.1f, 0.2f, 1, -1, 0.5f, 1},
        {10, 20, 100, true, false, 0.5f, 0.1f, 0.5f, 0.8f, -1, 0.5f, 1},
        {11, 20, 100, true, false, 0.5f, 0.14f, 0.2f, 0.6f, -1, 0.5f, 1},
        {12, 5, 100, true, false, 0.5f, 0.15f, 0.5f, 0.4f, -1, 0.5f, 1},
        {13, 40, 100, true, true, 0.5f, 0.1f, 0.6f, 0.4f, 4, 0.5f, 1},
        {14, 40, 100, true, true, 0.5f, 0.1f, 0.6f, 0.4f, 8, 0.5f, 1},
        {15, 80, 100, true, true, 0.5f, 0.1f, 0.6f, 1, 7, 0.5f, 1},
        {16, 80, 100, true, true, 0.5f, 0.12f, 0.6f, 0.4f, 6, 0.5f, 1},
        {17, 120, 100, true, true, 0.5f, 0.05f, 0.6f, 0.4f, 5, 0.5f, 1.4f},
        {18, 100, 100, false, false, 0.5f, 0, 0.2f, 1, -1, 0.5f, 1},
        {19, 5, 100, true, false, 0.5f, 0.1f, 0.2f, 1, -1, 0.5f, 1},
    };
    for (const Row& r : rows) {
        Mob* mob = Spawn(r.code, {0, 4});
        Mob::Inspect s = mob->inspect();
        SCOPED_TRACE("code " + std::to_string(r.code));
        EXPECT_EQ(mob->MyCode, r.code);
        EXPECT_EQ(mob->HP, r.HP);
        EXPECT_EQ(s.maxHP, r.HP);
        EXPECT_EQ(s.AttackGaugeThreshold, r.threshold);
        // The division is exact for each threshold in the table: 40 gives 32, 90 gives 72 and 180
        // gives 144.
        EXPECT_EQ(mob->AttackGauge, r.threshold * 4 / 5);  // the gauge starts at 80 %
        EXPECT_FLOAT_EQ(mob->attackGaugeBar->fillAmount, 0.8f);
        EXPECT_EQ(s.isMoving, r.walks);
        EXPECT_EQ(mob->isHavingWeapon, r.armed);
        EXPECT_FLOAT_EQ(s.sizeconstant, r.feet);
        EXPECT_FLOAT_EQ(mob->MoveAMTConstant, r.step);
        EXPECT_FLOAT_EQ(s.atkRange, r.atkRange);
        EXPECT_FLOAT_EQ(mob->pullpower, r.pullpower);
        EXPECT_FLOAT_EQ(mob->GetComponent<eng::Rigidbody2D>()->mass, r.mass);
        EXPECT_EQ(mob->ShadowT->localPosition(), (eng::Vec3{0, r.shadow, 0}));
        // The animator bank is indexed by the code itself, so its order has to match the codes.
        EXPECT_EQ(mob->GetComponent<eng::Animator>()->controller(),
                  gm->MobAnimatorBank[static_cast<size_t>(r.code)]);
        // A hidden weapon is scaled to zero, so WeaponT can still be read on an unarmed kind.
        if (r.weapon < 0) {
            EXPECT_EQ(mob->WeaponT->localScale(), (eng::Vec3{0, 0, 0}));
        } else {
            EXPECT_EQ(mob->WeaponT->localScale(), (eng::Vec3{1, 1, 1}));
            EXPECT_EQ(mob->MW->GetComponent<eng::SpriteRenderer>()->sprite,
                      gm->WeaponBank[static_cast<size_t>(r.weapon)]);
        }
        eng::Destroy(mob->gameObject());
    }
}

// The code is stored even though it has no row, but it must not be used as a bank index: the
// animator stays the first one. The numbers equal those of code 0, with the gauge at 80 of 100,
// yet the weapon keeps its full scale where code 0 hides it.
TEST_F(MobSetting, ACodeOutsideTheKindsKeepsTheTemplate) {
    Mob* mob = Spawn(42, {0, 4});
    Mob::Inspect s = mob->inspect();
    EXPECT_EQ(mob->MyCode, 42);
    EXPECT_EQ(mob->HP, 40);
    EXPECT_EQ(s.maxHP, 40);
    EXPECT_FLOAT_EQ(mob->MoveAMTConstant, 0.1f);
    EXPECT_EQ(mob->AttackGauge, 80);
    EXPECT_FLOAT_EQ(s.atkRange, 0.2f);
    EXPECT_FLOAT_EQ(mob->pullpower, 1);
    EXPECT_TRUE(s.isMoving);
    EXPECT_EQ(mob->WeaponT->localScale(), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(mob->GetComponent<eng::Animator>()->controller(), gm->MobAnimatorBank[0]);
}

TEST_F(MobSetting, MonstersCarryTheirTagAndTheirWeaponsDealOnePoint) {
    // Code 13 is one of the armed kinds, so its weapon is a visible one.
    Mob* mob = Spawn(13, {0, 4});
    EXPECT_TRUE(mob->gameObject()->CompareTag("Mob"));
    EXPECT_EQ(mob->MW->damage, 1);
    EXPECT_FALSE(mob->MW->Attacking);
}

}  // namespace
}  // namespace monsters_test
