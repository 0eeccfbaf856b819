// What monsters, bosses and traps throw at the player: the ball, the bolt, the fireball,
// the gas bomb, its explosion and the solid hazard that knocks the player to the centre.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/boss/Boss.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/GunCollider.h"
#include "game/projectiles/bullet.h"
#include "tests/game/monsters/MonsterScene.h"

namespace monsters_test {
namespace {

// Spawns what is thrown, steps frames until it has flown, hit or vanished, and reads the player's
// points, the body's velocity and the positions. The ball and the bolt come from the game's own
// templates, while the fireball, bomb, explosion and boss are put together here with just the
// parts the tests need. An eng::Ref turns false once its object is destroyed, which is how the
// tests see that something is gone. Loops that wait for a hit have a frame limit, so a miss fails
// instead of hanging.
class MonsterProjectile : public MonsterScene {
  protected:
    bullet* Ball(eng::Vec3 at, eng::Vec2 dir) {
        eng::GameObject* go = eng::Instantiate(content::BallTemplate(), at, eng::Quat::identity());
        auto* b = go->GetComponent<bullet>();
        // Set after the spawn and in any length; the ball normalizes it during its first frame.
        b->Dir = dir;
        return b;
    }
    BulletType2* Bolt(eng::Vec3 at, float degrees) {
        eng::GameObject* go =
            eng::Instantiate(content::BulletType2Template(), at, eng::Quat::identity());
        // The bolt has no direction field here: its rotation alone decides where it flies.
        go->transform()->SetRotation(eng::Quat::Euler(0, 0, degrees));
        return go->GetComponent<BulletType2>();
    }
    // A boss's fireball as its template will make it: a small trigger, tagged "Fireball".
    Fireball* Fire(eng::Vec3 at, float degrees) {
        eng::GameObject* go = eng::Instantiate(
            [](eng::GameObject& root) {
                root.tag = "Fireball";
                // A moving body, so that it meets the bombs lying on the floor.
                root.AddComponent<eng::Rigidbody2D>()->mass = 0.05f;
                auto* c = root.AddComponent<eng::CircleCollider2D>();
                c->isTrigger = true;
                c->radius = 0.2f;
                root.AddComponent<Fireball>();
            },
            at, eng::Quat::identity());
        auto* f = go->GetComponent<Fireball>();
        // Given through the fireball's own field and not through the transform.
        f->Rotation = eng::Quat::Euler(0, 0, degrees);
        return f;
    }
    static eng::Template ExplosionTemplate() {
        return [](eng::GameObject& root) { root.AddComponent<Explosion>(); };
    }
    FireBomb* Bomb(eng::Vec3 at) {
        eng::GameObject* go = eng::Instantiate(
            [](eng::GameObject& root) {
                auto* c = root.AddComponent<eng::CircleCollider2D>();
                c->isTrigger = true;
                c->radius = 0.4f;
                // The bomb gets a template and not an object, so the explosion exists only once
                // the bomb goes off.
                root.AddComponent<FireBomb>()->Explosion = ExplosionTemplate();
            },
            at, eng::Quat::identity());
        return go->GetComponent<FireBomb>();
    }
    Boss* MakeBoss(eng::Vec3 at) {
        eng::GameObject* go = eng::Instantiate(
            [](eng::GameObject& root) {
                root.tag = "Boss";
                root.AddComponent<eng::Rigidbody2D>()->mass = 5;
                root.AddComponent<eng::CircleCollider2D>()->radius = 0.5f;
                Boss* boss = root.AddComponent<Boss>();
                boss->SetEnabled(false);  // its own routines are not what these tests test
                boss->HP = 100;
            },
            at, eng::Quat::identity());
        return go->GetComponent<Boss>();
    }
    static eng::Vec3 At(eng::Component* c) { return c->transform()->position(); }
};

TEST_F(MonsterProjectile, TheBallFliesSixUnitsASecondAlongItsNormalizedDirection) {
    bullet* b = Ball({-4, 3}, {3, 4});
    Frame();
    EXPECT_NEAR(b->Dir.x, 0.6f, 1e-6f);
    EXPECT_NEAR(b->Dir.y, 0.8f, 1e-6f);
    // Measured from after the first frame, in which the ball starts up. The 30 frames that follow
    // are half a second, so 3 units along (0.6, 0.8) make 1.8 and 2.4.
    eng::Vec3 from = At(b);
    Frame(30);
    eng::Vec3 moved = At(b) - from;
    EXPECT_NEAR(moved.x, 1.8f, 1e-3f);
    EXPECT_NEAR(moved.y, 2.4f, 1e-3f);
}

TEST_F(MonsterProjectile, ThrownThingsGoAtTheEdgeOfTheSquare) {
    eng::Ref<eng::GameObject> atX(Ball({20, 0}, {0, 1})->gameObject());
    eng::Ref<eng::GameObject> atY(Bolt({0, -20}, 0)->gameObject());
    // Starts 0.05 inside the edge and flies left at 0.1 a frame, so a single frame takes it out.
    eng::Ref<eng::GameObject> fire(Fire({-19.95f, 5}, 180)->gameObject());
    // Flies up along the edge and stays 0.1 inside it, so it must survive.
    eng::Ref<eng::GameObject> inside(Ball({19.9f, 0}, {0, 1})->gameObject());
    Frame();
    EXPECT_FALSE(atX);
    EXPECT_FALSE(atY);
    EXPECT_FALSE(fire);
    EXPECT_TRUE(inside);
}

TEST_F(MonsterProjectile, TheBallHitsOncePushesThePlayerAndPopsFlyingOn) {
    bullet* b = Ball({0, 1.6f}, {0, -1});
    eng::Ref<eng::GameObject> alive(b->gameObject());
    // Stops in the very frame of the hit, because the checks below count frames from there.
    for (int i = 0; i < 40 && Points() == 5; ++i) Frame();
    ASSERT_EQ(Points(), 4);
    // The animator may already have used up the trigger and entered the state, so either one
    // counts.
    EXPECT_TRUE(b->GetComponent<eng::Animator>()->GetTrigger("Pop") ||
                b->GetComponent<eng::Animator>()->currentStateName() == "Pop");
    eng::Vec3 at = At(b);
    Frame();
    // The push acts during the next step: 700 over a sixtieth of a second.
    EXPECT_LT(body->velocity().y, -700.0f / 60 * 0.7f);
    EXPECT_LT(At(b).y, at.y);  // still flying, harmless
    // Puts the player back in the way of the popped ball, which must not take a second point.
    player->transform()->SetPosition(At(b) + eng::Vec3(0, -0.3f, 0));
    Frame(2);
    EXPECT_EQ(Points(), 4);
    // With the 3 frames before, 21 have passed since the hit: 0.35 seconds, just over the ball's
    // 0.34.
    Frame(18);
    EXPECT_FALSE(alive);  // 0.34 s after the hit
}

TEST_F(MonsterProjectile, ADodgingPlayerIsPassedThroughAndCanBeHitByANewTouchLater) {
    bullet* b = Ball({0, 1.6f}, {0, -1});
    mc->isAvoiding = true;
    // At 0.1 a frame the ball comes down by 2 units, from 1.6 to about -0.4, and still touches the
    // player.
    Frame(20);
    EXPECT_EQ(Points(), 5);
    mc->isAvoiding = false;
    Frame();
    EXPECT_EQ(Points(), 5);  // the touch began while dodging
    // Moving the player a unit below the ball ends the old touch; at 0.1 a frame the ball starts a
    // new one within the 12 frames.
    player->transform()->SetPosition(At(b) + eng::Vec3(0, -1.0f, 0));
    body->SetVelocity({0, 0});
    Frame(12);
    EXPECT_EQ(Points(), 4);
}

TEST_F(MonsterProjectile, TheBoltFliesAlongItsOwnAxisAtItsSpeed) {
    BulletType2* slow = Bolt({-5, 4}, 0);
    BulletType2* fast = Bolt({-5, -4}, 90);
    fast->myspeed = 0.5f;
    Frame();
    eng::Vec3 a = At(slow), b = At(fast);
    // Twenty frames are a third of a second. A speed of 0.5 is a distance per frame, so the fast
    // bolt covers 20 x 0.5 = 10 units.
    Frame(20);
    EXPECT_NEAR((At(slow) - a).x, 18.0f / 3, 1e-3f);  // 18 units a second
    EXPECT_NEAR((At(fast) - b).y, 30.0f / 3, 1e-3f);  // 30 at speed 0.5
    EXPECT_NEAR((At(fast) - b).x, 0, 1e-3f);
}

TEST_F(MonsterProjectile, TheBoltHitsOnceWithoutAPush) {
    BulletType2* b = Bolt({0, 2.5f}, -90);
    eng::Ref<eng::GameObject> alive(b->gameObject());
    for (int i = 0; i < 20 && Points() == 5; ++i) Frame();
    ASSERT_EQ(Points(), 4);
    // A force would show in the velocity only after the next step, so the check for no push waits
    // for it.
    Frame();
    EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-3f);
    Frame(20);
    EXPECT_EQ(Points(), 4);
    EXPECT_FALSE(alive);
}

TEST_F(MonsterProjectile, TheFireballThrowsAndHurtsAndIsGoneAtOnce) {
    Fireball* f = Fire({-2, 0}, 0);
    eng::Ref<eng::GameObject> alive(f->gameObject());
    Frame();
    eng::Vec3 from = At(f);
    Frame(10);
    EXPECT_NEAR((At(f) - from).x, 1, 1e-3f);  // 6 units a second along its rotation
    // Waits for the fireball to vanish and not for the point, then checks that the point is gone
    // as well.
    for (int i = 0; i < 30 && alive; ++i) Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(Points(), 4);
    Frame();  // the throw is a force: it acts during the next step
    // The full throw would be 400 / 60 = 6.67 for a mass of 1; half of that is asked for.
    EXPECT_GT(body->velocity().x, 400.0f / 60 * 0.5f);
}

TEST_F(MonsterProjectile, AGasBombGoesOffUnderALeptBossOrAPassingFireball) {
    // The count is static, so it is set here to let both blasts be seen taking one off.
    Boss::GasBombCnt = 3;
    FireBomb* bomb = Bomb({3, 3});
    eng::Ref<eng::GameObject> bombAlive(bomb->gameObject());
    Boss* boss = MakeBoss({3, 3});
    Frame(2);
    EXPECT_TRUE(bombAlive);  // not before its first leap
    EXPECT_EQ(Count<Explosion>(), 0u);
    // The boss already lies on the bomb and does not move, so the bomb must notice the leap during
    // a lasting touch and not just when the touch begins.
    boss->Jumped = true;
    Frame();
    EXPECT_FALSE(bombAlive);
    // The blast costs the boss 20 of its 100.
    EXPECT_EQ(boss->HP, 80);
    EXPECT_EQ(Boss::GasBombCnt, 2);
    ASSERT_EQ(Count<Explosion>(), 1u);
    eng::Vec3 blast = At(scene().FindObjectOfType<Explosion>());
    EXPECT_NEAR(blast.x, 3, 1e-4f);
    EXPECT_NEAR(blast.y, 1, 1e-4f);  // two units below the bomb

    FireBomb* second = Bomb({-3, -3});
    eng::Ref<eng::GameObject> secondAlive(second->gameObject());
    // Starts a unit to the left and flies right; radii of 0.2 and 0.4 meet when the centres are
    // 0.6 apart, after about 4 frames.
    Fireball* f = Fire({-4, -3}, 0);
    eng::Ref<eng::GameObject> fireAlive(f->gameObject());
    for (int i = 0; i < 20 && secondAlive; ++i) Frame();
    EXPECT_FALSE(secondAlive);
    EXPECT_TRUE(fireAlive);  // the fireball flies on
    EXPECT_EQ(Boss::GasBombCnt, 1);
    EXPECT_EQ(Count<Explosion>(), 2u);
}

TEST_F(MonsterProjectile, TheExplosionHurtsAndThrowsOnlyANearPlayer) {
    struct Case {
        eng::Vec3 at;
        bool hurts;
    };
    // The two distances close in on the reach: 2.2 units away is hit, 2.3 is not.
    for (Case c : {Case{{2.2f, 0}, true}, {{0, -2.3f}, false}}) {
        player->transform()->SetPosition({0, 0});
        body->SetVelocity({0, 0});
        // The first case costs a point, so health and shield are filled up again; 3 and 2 make the
        // 5 points the checks start from.
        mc->HP = 3;
        mc->SP = 2;
        Frame();
        eng::GameObject* go = eng::Instantiate(ExplosionTemplate(), c.at, eng::Quat::identity());
        eng::Ref<eng::GameObject> alive(go);
        go->GetComponent<Explosion>()->Explode();
        EXPECT_EQ(Points(), c.hurts ? 4 : 5);
        if (c.hurts) {
            // No frame has passed since Explode, so this throw acts at once, unlike the force of
            // the ball and the fireball.
            EXPECT_NEAR(body->velocity().x, -15, 1e-3f);  // away from the blast
        } else {
            EXPECT_EQ(body->velocity().magnitude(), 0);
        }
        // 34 frames are 0.567 seconds and 36 are 0.6, one on each side of the 0.58 at which the
        // explosion goes.
        Frame(34);
        EXPECT_TRUE(alive);
        Frame(2);
        EXPECT_FALSE(alive);  // 0.58 s after Explode
    }
}

TEST_F(MonsterProjectile, TheSolidHazardKnocksThePlayerTowardTheCentreFromEitherSide) {
    struct Case {
        eng::Vec3 at;   // where the player starts
        float towards;  // its run at the hazard, along x
    };
    // From outside the knock goes through the hazard; from the centre side it throws the
    // player back the way it came. Either way toward the origin.
    for (Case c : {Case{{2.75f, 0.1f}, -3}, {{1.25f, 0.1f}, 3}}) {
        SCOPED_TRACE("from x " + std::to_string(c.at.x));
        mc->HP = 3;
        mc->SP = 2;
        eng::GameObject* hazard = scene().Create("Gun");
        hazard->transform()->SetPosition({2, 0});
        // The box reaches from x 1.7 to 2.3, and both starts lie 0.45 outside it.
        hazard->AddComponent<eng::BoxCollider2D>()->size = {0.6f, 2};
        hazard->AddComponent<GunCollider>();
        player->transform()->SetPosition(c.at);
        body->SetVelocity({c.towards, 0});
        for (int i = 0; i < 20 && Points() == 5; ++i) Frame();
        ASSERT_EQ(Points(), 4);
        eng::Vec2 v = body->velocity();
        eng::Vec2 at = player->transform()->position();
        EXPECT_LT(v.x, -20);
        // Equal slopes mean that the velocity lies on the line through the player and the origin;
        // the negative x above gives it the sense toward the centre.
        EXPECT_NEAR(v.y / v.x, at.y / at.x, 0.02f);
        // Removed and given a frame to go, so that the next case meets just its own hazard.
        eng::Destroy(hazard);
        Frame();
    }
}

}  // namespace
}  // namespace monsters_test
