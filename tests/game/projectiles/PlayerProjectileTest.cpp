// The player's bullets and line strike against bosses, monsters and plain walls: the
// damage with its bonus, the push as a force with its bonus, and the direction of the line.
#include <algorithm>
#include <string>
#include <vector>

#include "content/monsters/MonsterContent.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/boss/Boss.h"
#include "game/common/Tags.h"
#include "game/projectiles/BulletType3.h"
#include "game/projectiles/BulletType4.h"
#include "game/projectiles/playerbeam.h"
#include "tests/game/player/PlayerScene.h"

namespace projectiles_test {
namespace {

// Fires the player's shots at bosses, a monster and a wall, and reads the health, the velocity and
// the log they leave behind. Damage and push bonuses are fields of the game manager, so a test
// sets them there before the shot is fired. A shot is stepped until it has struck, then a further
// frame lets the push show in the target's velocity. Bosses have their script disabled but keep
// body and collider, so they can be hit and pushed without moving by themselves.
class PlayerProjectile : public player_test::PlayerScene {
  protected:
    static constexpr float kBossMass = 5;

    Boss* BossAt(eng::Vec2 at, int hp) {
        eng::GameObject* go = scene().Create("Boss");
        go->tag = Tags::Boss;
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->mass = kBossMass;
        // Without this an off-centre hit could also spin the boss.
        rb->freezeRotation = true;
        go->AddComponent<eng::CircleCollider2D>()->radius = 0.8f;
        Boss* boss = go->AddComponent<Boss>();
        boss->SetEnabled(false);  // its own routines are not what these tests test
        boss->HP = hp;
        boss->MAXHP = static_cast<float>(hp);
        return boss;
    }
    // A gun bullet flying right from `at`; with `half` it carries BulletType4 instead.
    eng::GameObject* Shot(eng::Vec2 at, int damage, bool half) {
        eng::GameObject* go = eng::Instantiate(gm->BulletType3, {at.x, at.y, 0});
        if (half) {
            // Both bullet scripts now sit on one object, so the first is switched off to leave the
            // flight and the hit to BulletType4.
            go->GetComponent<BulletType3>()->SetEnabled(false);
            go->AddComponent<BulletType4>()->damage = damage;
        } else {
            go->GetComponent<BulletType3>()->damage = damage;
        }
        return go;
    }
    static bool Poped(eng::GameObject* go) {
        // BulletType4 has to be looked for first, because such a shot still carries the disabled
        // BulletType3, which would answer for it wrongly. For BulletType4 a speed of 0 stands for
        // having struck.
        if (auto* b4 = go->GetComponent<BulletType4>()) return b4->myspeed == 0;
        return go->GetComponent<BulletType3>()->poped();
    }
};

TEST_F(PlayerProjectile, ABulletStrikesABossWithBothBonusesAndPushesAsAForce) {
    const struct {
        bool half;
        float factor;
    } kinds[] = {{false, 100}, {true, 50}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.factor);
        // The push is measured without and with one unit of bonus and then subtracted, so the
        // basic push drops out. What remains is 100 / 60 / 5 = 0.333 for the first kind and 50 /
        // 60 / 5 = 0.167 for the second.
        float pushed[2];
        for (int bonus = 0; bonus < 2; ++bonus) {
            gm->PushBonus = static_cast<float>(bonus);
            // 9 x 1.15 = 10.35, and the fraction is dropped, so the boss loses 10.
            gm->DamageBonus = 0.15f;
            Boss* boss = BossAt({3, 4}, 100);
            eng::GameObject* go = Shot({1, 4}, 9, k.half);
            int frames = 0;
            while (frames < 10 && !Poped(go)) {
                Frame();
                ++frames;
            }
            ASSERT_TRUE(Poped(go));
            EXPECT_EQ(boss->HP, 90);  // 10.35 truncated
            Frame();                  // the force acts in the next step
            pushed[bonus] = boss->GetComponent<eng::Rigidbody2D>()->velocity().x;
            eng::Destroy(boss->gameObject());
            // Gives the struck bullet and the boss time to go before the next pair is set up at
            // the same places.
            Frame(12);
        }
        // One more unit of PushBonus adds the factor once, for one 1/60 s step.
        EXPECT_NEAR(pushed[1] - pushed[0], k.factor / 60 / kBossMass, 0.02f);
    }
}

TEST_F(PlayerProjectile, ABulletOnAMonsterLogsItsHealthAndTheDamage) {
    gm->MobAnimatorBank = content::MobAnimatorBank();
    gm->WeaponBank = content::WeaponBank();
    gm->StageMonsternum = 1000;
    gm->DamageBonus = 0.15f;
    eng::GameObject* mobObject = eng::Instantiate(content::MobPrefab(), {3, 3, 0});
    Mob* mob = mobObject->GetComponent<Mob>();
    mob->Setting(0);
    // Set after Setting, so the monster has 40 whatever its kind would start with.
    mob->HP = 40;
    Frame();
    std::vector<std::string> lines;
    eng::Debug::Sink previous = eng::Debug::SetSink(
        [&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    eng::GameObject* go = Shot({1, 3.1f}, 6, false);
    for (int i = 0; i < 10 && !Poped(go); ++i) Frame();
    // Put back before the checks: an ASSERT that fails leaves the test at once, and the sink would
    // go on writing to a vector that no longer exists.
    eng::Debug::SetSink(previous);
    ASSERT_TRUE(Poped(go));
    // Other lines may be logged first, so the search begins at the old health; damage and new
    // health must follow directly: 40, 6, 34.
    auto at = std::find(lines.begin(), lines.end(), "40");
    ASSERT_NE(at, lines.end());
    // Makes sure that at[1] and at[2] exist before they are read.
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], "6");  // 6.9 truncated
    EXPECT_EQ(at[2], "34");
}

TEST_F(PlayerProjectile, ABulletFliesOnPastAPlainWall) {
    eng::GameObject* wall = scene().Create("Wall");
    wall->transform()->SetPosition({3, 4, 0});
    // The wall has neither the boss tag nor a monster script, and it stands right in the bullet's
    // path.
    wall->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    eng::GameObject* go = Shot({1, 4}, 9, false);
    eng::Ref<eng::GameObject> alive(go);
    Frame(15);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(go->GetComponent<BulletType3>()->poped());
    // The speed is checked too, since a bullet could be slowed or stopped without being popped.
    EXPECT_FLOAT_EQ(go->GetComponent<BulletType3>()->myspeed, 0.3f);
}

TEST_F(PlayerProjectile, TheLineRunsAlongTheBeamsTurnedBackAxisWithoutBonus) {
    gm->DamageBonus = 0.5f;
    Boss* below = BossAt({2, -3}, 20);
    // This boss stands where the line would run if the beam's rotation were ignored: at y 0.1 it
    // would pass through the circle of radius 0.8.
    Boss* behind = BossAt({-1, 0}, 20);
    eng::GameObject* go = scene().Create("Beam");
    go->transform()->SetPosition({2, 0.1f, 0});
    go->transform()->SetRotation(eng::Quat::Euler(0, 0, 90));  // its -x points down
    go->AddComponent<playerbeam>();
    Frame();
    // The line takes 10 of the 20; with the bonus of 0.5 it would have taken 15 and left 5.
    EXPECT_EQ(below->HP, 10);
    EXPECT_TRUE(below->isPushed);
    EXPECT_EQ(behind->HP, 20);
    EXPECT_FALSE(behind->isPushed);
}

}  // namespace
}  // namespace projectiles_test
