// The boss body: the boss rounds' bosses and banner, the rolling touch per code, the stop at
// the zone's edge, the hit reactions, and the death with its rewards and what follows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BossScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boss/bossdetected.h"
#include "game/monsters/QueenMob.h"
#include "game/projectiles/Explosion.h"
#include "game/projectiles/FireBomb.h"
#include "game/projectiles/Fireball.h"
#include "game/rounds/Seeds.h"
#include "game/screens/gotosetting.h"

namespace boss_test {

namespace {

// Leaves out bosses whose death has begun: a dead boss's object stays in the scene for about a
// third of a second, so a plain search would still find it.
std::vector<Boss*> Living(eng::Scene& scene) {
    std::vector<Boss*> out;
    for (Boss* b : scene.FindObjectsOfType<Boss>())
        if (!b->isdead) out.push_back(b);
    return out;
}

class BossCore : public BossScene {
  protected:
    // The floor's safe zone, picked by its tag because other circle colliders may be in the scene.
    // Null if none carries the tag. It lets a test hand the zone to a boss's trigger handler
    // itself.
    eng::Collider2D* Zone() {
        for (auto* c : scene().FindObjectsOfType<eng::CircleCollider2D>())
            if (c->gameObject()->CompareTag("OkZone")) return c;
        return nullptr;
    }
};

TEST_F(BossCore, BossRoundsCreateTheirBossesAndShowTheirBanner) {
    struct Case {
        int round;
        // Compared as a whole vector, so the order counts too: round 40 must yield code 1 first,
        // then 9.
        std::vector<int> codes;
    };
    const Case cases[] = {{20, {0}}, {40, {1, 9}}, {60, {5}}, {80, {3}}, {100, {2, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        // The order matters: destroy the last case's bosses, run a frame so they are gone, then
        // zero the static counters. LoadStage then counts from zero, and bosscnt can be compared
        // with this round's bosses alone.
        for (Boss* b : Living(scene())) eng::Destroy(b->gameObject());
        Frame();
        Boss::ResetCounters();
        gm->StageNum = c.round;
        gm->LoadStage(c.round);
        Frame();
        std::vector<int> codes;
        for (Boss* b : Living(scene())) {
            codes.push_back(b->code);
            EXPECT_EQ(b->MAXHP, static_cast<float>(b->HP));
            EXPECT_GT(b->HP, 0);
            EXPECT_FLOAT_EQ(b->HPBar->fillAmount, 1);
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(Boss::bosscnt, static_cast<int>(c.codes.size()));
        EXPECT_EQ(gm->StageMonsternum, static_cast<int>(c.codes.size()));
        bossdetected* banner = gm->BossImg;
        EXPECT_TRUE(banner->gameObject()->activeSelf());
        // The banner's code follows the round, not the boss: round 60 gives 60 / 20 - 1 = 2,
        // though its boss has code 5.
        EXPECT_EQ(banner->Code, c.round / 20 - 1);
        EXPECT_EQ(banner->Img->sprite, banner->Images[static_cast<size_t>(banner->Code)]);
        // Its animation puts it away before the first attack.
        Seconds(6);
        EXPECT_FALSE(banner->gameObject()->activeSelf());
    }
}

TEST_F(BossCore, TheBannerShowsThePictureOfItsCodeAndCodeNineTheFirst) {
    bossdetected* banner = gm->BossImg;
    for (auto [code, picture] : {std::pair{3, 3}, {9, 0}, {0, 0}, {4, 4}}) {
        // The picture is chosen when the banner is switched on, so each code is set while it is
        // off. Changing Code on an active banner would not exercise that step.
        banner->gameObject()->SetActive(false);
        banner->Code = code;
        banner->gameObject()->SetActive(true);
        EXPECT_EQ(banner->Img->sprite, banner->Images[static_cast<size_t>(picture)]) << code;
        EXPECT_FALSE(banner->GetComponent<eng::Animator>()->GetBool("idle"));
    }
    banner->End();
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

TEST_F(BossCore, DeathPaysAndLeadsWhereItsCodeSays) {
    enum class Next { Round, Queen, Clear };
    struct Case {
        // The index is the template's place in the manager's list, not the boss's code: index 2 is
        // code 5, which brings the queen, and index 7 is code 6, which clears the game. Index 4 in
        // round 60 goes on to round 61, so the boss decides what follows, not the round.
        int index, round;
        Next next;
    };
    // The clear has to stay last: its result screen holds the game, and nothing in the loop sets
    // time running again for a further case.
    const Case cases[] = {{0, 20, Next::Round}, {1, 40, Next::Round}, {6, 40, Next::Round},
                          {2, 60, Next::Queen}, {3, 80, Next::Round}, {4, 60, Next::Round},
                          {7, 100, Next::Clear}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Counters, seeds and ending flags are static or stored, so they outlast a case and are
        // put back by hand. A leftover queen would spoil the count of one below; she is destroyed
        // through her parent, so that the object holding her goes too.
        Boss::ResetCounters();
        gotosetting::SeedCnt = 0;
        gotosetting::isEnding = false;
        gm->ResultUI->SetActive(false);
        for (QueenMob* q : scene().FindObjectsOfType<QueenMob>())
            eng::Destroy(q->transform()->parent()->gameObject());
        Seeds::SetBalance(100);
        Seeds::SetBestRound(0);
        Boss* boss = Spawn(c.index, c.round);
        Frame();
        // Empties the toasts sent so far, so the list taken after the death holds only what the
        // death sent.
        ToastMessageManager::TakeSent();
        int kills = gm->monsterIkilled;
        boss->HP = 0;
        Frame(20);  // the death waits for the boss's turn towards the player
        EXPECT_TRUE(boss->isdead);
        EXPECT_EQ(Boss::bosscnt, 0);
        EXPECT_EQ(gm->monsterIkilled, kills + 1);
        EXPECT_EQ(gotosetting::SeedCnt, 15);
        EXPECT_EQ(Seeds::Balance(), 115);
        EXPECT_EQ(Seeds::BestRound(), c.round);
        std::vector<std::string> toasts = ToastMessageManager::TakeSent();
        switch (c.next) {
            case Next::Round:
                EXPECT_EQ(gm->StageNum, c.round + 1);
                EXPECT_EQ(gm->RoundTXT->text, "ROUND " + std::to_string(c.round + 1));
                break;
            case Next::Queen:
                EXPECT_EQ(gm->StageNum, c.round);
                EXPECT_EQ(Count<QueenMob>(), 1u);
                EXPECT_EQ(toasts, std::vector<std::string>{"QUEEN APPEARS"});
                break;
            case Next::Clear:
                EXPECT_EQ(gm->StageNum, c.round);
                EXPECT_TRUE(gotosetting::isEnding);
                EXPECT_TRUE(gm->ResultUI->activeSelf());
                break;
        }
        // 24 frames, just past the 0.33 s after which a dead boss is removed.
        Seconds(0.4f);
        // The clear's result screen holds the game, and the fallen boss with it.
        if (c.next != Next::Clear) {
            EXPECT_EQ(Count<Boss>(), 0u) << "removed 0.33 s after its death";
        }
    }
}

TEST_F(BossCore, InARoundOfTwoOnlyTheSecondDeathEndsIt) {
    gm->StageNum = 40;
    gm->LoadStage(40);
    Frame();
    std::vector<Boss*> two = Living(scene());
    // Stops the test here if a boss is absent, since both elements are indexed below.
    ASSERT_EQ(two.size(), 2u);
    // Any HP of zero or less is a death: -5 here, exactly 0 for the other boss.
    two[1]->HP = -5;
    Frame(20);
    EXPECT_EQ(gm->StageNum, 40);
    EXPECT_EQ(Boss::bosscnt, 1);
    EXPECT_EQ(gm->monsterIkilledThisStage, 1);
    two[0]->HP = 0;
    Frame(20);
    EXPECT_EQ(gm->StageNum, 41);
    EXPECT_EQ(gm->monsterIkilledThisStage, 0) << "round 41 has begun";
}

// The queen does not wait for bosscnt to reach zero, unlike the next round, which does. Five
// frames are enough because code 5 never turns to the player, so its death has no turn to wait
// for.
TEST_F(BossCore, ACodeFiveDeathBringsTheQueenWhileAnotherBossLives) {
    Boss* matriarch = Spawn(2, 60);
    Spawn(0, 60);
    Frame();
    matriarch->HP = 0;
    Frame(5);
    EXPECT_EQ(Count<QueenMob>(), 1u);
    EXPECT_EQ(Boss::bosscnt, 1);
    EXPECT_EQ(gm->StageNum, 60);
}

TEST_F(BossCore, DeathIsHandledOnceAlsoWhenTheBossLeavesTheZoneAsItDies) {
    Boss* boss = Spawn(3, 80);
    boss->HP = -40;  // dies at its first step
    Seeds::SetBalance(0);
    Frame();
    // Called by hand one frame into the death, while the boss object still exists. Were the death
    // handled a second time, the balance would be 30 instead of 15.
    boss->OnTriggerExit2D(Zone());
    Frame(30);
    EXPECT_EQ(Boss::bosscnt, 0);
    EXPECT_EQ(Seeds::Balance(), 15);
    EXPECT_EQ(gm->StageNum, 81);
}

TEST_F(BossCore, HitReactionsAreATriggerForCodeZeroAndAHeldBoolForTheOthers) {
    Boss* toad = Spawn(0, 20);
    Frame(20);
    toad->isPushed = true;
    Frame(2);
    EXPECT_FALSE(toad->isPushed);
    EXPECT_EQ(toad->MyAni->currentStateName(), "Hit");
    eng::Destroy(toad->gameObject());

    Boss* knight = Spawn(3, 80);
    Frame(20);
    knight->isPushed = true;
    Frame();
    EXPECT_TRUE(knight->MyAni->GetBool("Attacked"));
    // With the frame before it this makes 16 frames, and the next wait makes 22, so the bool must
    // drop between about 0.27 and 0.37 s after the push.
    Seconds(0.25f);
    EXPECT_TRUE(knight->MyAni->GetBool("Attacked"));
    Seconds(0.1f);
    EXPECT_FALSE(knight->MyAni->GetBool("Attacked"));
}

TEST_F(BossCore, ARollingTouchHurtsAndThrowsThePlayerByCode) {
    struct Case {
        int index, code;
        // Speeds the player is thrown at: `begins` when the touch starts (OnCollisionEnter2D),
        // `lasts` when it goes on (OnCollisionStay2D). Code 0 throws at 20, then at 10.
        float begins, lasts;
    };
    // Code 5 never turns to the player, so its touch has no direction to throw along.
    const Case cases[] = {{0, 0, 20, 10}, {1, 1, 30, 30}, {4, 2, 30, 30}, {3, 3, 30, 10},
                          {2, 5, 0, 0},   {7, 6, 20, 10}, {6, 9, 30, 30}};
    auto* body = mc->GetComponent<eng::Rigidbody2D>();
    // SetUp left the player static through Hold; the throw is read from the body's velocity, so it
    // has to be dynamic here.
    body->bodyType = eng::RigidbodyType2D::Dynamic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (Boss* b : Living(scene())) eng::Destroy(b->gameObject());
        // Straight below the boss at the origin, so the throw shows in y alone and x must stay 0.
        mc->transform()->SetPosition({0, -4, 0});
        Boss* boss = Spawn(c.index, 20);
        Frame();
        eng::Collision2D touch;
        touch.gameObject = mc->gameObject();
        touch.rigidbody = body;
        // Without a roll the touch does nothing.
        body->SetVelocity({0, 0});
        // HP and SP are added up because the check is for one point lost, whichever of the two it
        // comes from.
        int points = mc->HP + mc->SP;
        boss->OnCollisionEnter2D(touch);
        EXPECT_EQ(mc->HP + mc->SP, points);
        EXPECT_FLOAT_EQ(body->velocity().y, 0);

        boss->rollingtotrue();
        boss->OnCollisionEnter2D(touch);
        EXPECT_EQ(mc->HP + mc->SP, points - 1);
        EXPECT_NEAR(body->velocity().y, -c.begins, 1e-3f);  // along Orientation, straight down
        EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
        EXPECT_TRUE(mc->isAttacked);
        // While the player is still reeling, the touch only brakes the boss.
        body->SetVelocity({0, 0});
        boss->OnCollisionStay2D(touch);
        EXPECT_EQ(mc->HP + mc->SP, points - 1);
        EXPECT_FLOAT_EQ(body->velocity().y, 0);
        Seconds(0.35f);
        EXPECT_FALSE(mc->isAttacked);
        body->SetVelocity({0, 0});
        // The player has drifted during the wait; back at this spot the direction is straight down
        // again.
        mc->transform()->SetPosition({0, -4, 0});
        boss->rollingtotrue();
        boss->OnCollisionStay2D(touch);
        EXPECT_EQ(mc->HP + mc->SP, points - 2);
        EXPECT_NEAR(body->velocity().y, -c.lasts, 1e-3f);
        body->SetVelocity({0, 0});  // not thrown off the floor
        Seconds(0.35f);
    }
}

TEST_F(BossCore, ABossThatLeavesTheSafeZoneIsStoppedAtItsEdge) {
    Boss* boss = Spawn(6, 40);  // light: a push carries it far
    Frame();
    boss->transform()->SetPosition({5.5f, 0, 0});
    boss->GetComponent<eng::Rigidbody2D>()->SetVelocity({14, 0});
    float furthest = 0;
    // Keeps the greatest x rather than the last one, so a boss that slid too far and then came
    // back would still fail.
    for (int i = 0; i < 40; ++i) {
        Frame();
        furthest = std::max(furthest, boss->transform()->position().x);
    }
    // Unstopped it would slide about 2.3 units on, to x = 7.8; the floor's edge is near 6.8.
    EXPECT_LT(furthest, 7.2f);
    EXPECT_GT(furthest, 6.3f) << "stopped at the edge, not before it";
}

TEST_F(BossCore, ShovesPastTheEdgeNeverCarryABossOutOfReach) {
    Boss* matriarch = Spawn(2, 60);  // never walks back by itself
    Frame();
    auto* body = matriarch->GetComponent<eng::Rigidbody2D>();
    matriarch->transform()->SetPosition({0, 6.6f, 0});
    for (int shove = 0; shove < 6; ++shove) {
        body->SetVelocity({0, 14});
        Frame(20);
    }
    eng::Vec3 at = matriarch->transform()->position();
    // The distance is measured from (0, 0.7), taken as the floor's centre. With x at 0 the limit
    // of 6.9 allows y up to 7.6.
    EXPECT_LT(std::hypot(at.x, at.y - 0.7f), 6.9f) << "on the edge at y = " << at.y;
    EXPECT_GT(at.y, 6.3f) << "stopped at the edge, not before it";
}

TEST_F(BossCore, AHeldGameHoldsTheChaseTheLeapAndTheSlowdown) {
    Boss* toad = Spawn(0, 20);
    Seconds(2);  // walking
    auto* body = toad->GetComponent<eng::Rigidbody2D>();
    // A known speed to compare with: if the slowdown ran while time stands still, it would no
    // longer be exactly 1.
    body->SetVelocity({1, 0});
    eng::Vec3 at = toad->transform()->position();
    eng::Time::timeScale = 0;  // a screen holds the game
    Frame(30);
    EXPECT_EQ(toad->transform()->position(), at);
    EXPECT_EQ(body->velocity(), eng::Vec2(1, 0));
    eng::Time::timeScale = 1;
    Frame(2);
    EXPECT_NE(toad->transform()->position(), at);
}

// Both counts are static and outlive the scene. A bosscnt left at 1 would make the next lone boss
// look like one of two, whose death does not end the round.
TEST_F(BossCore, ANewPlaySceneForgetsTheBossesAndBombsOfARunThatEndedMidFight) {
    Spawn(0, 20);
    Frame();
    Boss::GasBombCnt = 2;
    ASSERT_EQ(Boss::bosscnt, 1);
    eng::SceneManager::LoadSceneNow("PlayScene");  // left for the lobby, then back
    EXPECT_EQ(Boss::bosscnt, 0);
    EXPECT_EQ(Boss::GasBombCnt, 0);
}

TEST_F(BossCore, TheToadsFireballSetsOffItsGasBombAndTheBlastHurtsWhoIsNear) {
    Boss* toad = Spawn(0, 20);
    Frame();
    // The bomb is placed directly instead of being thrown by the toad, so its count is set by hand
    // for the blast to bring back to 0.
    Boss::GasBombCnt = 1;
    eng::Instantiate(toad->Auxillaries[0], {3, 1, 0}, eng::Quat::identity());
    eng::GameObject* fire =
        eng::Instantiate(toad->Auxillaries[1], {0, 1, 0}, eng::Quat::identity());
    fire->GetComponent<Fireball>()->Rotation = eng::Quat::identity();  // along +x
    Hold({3, -1.2f});  // 0.2 from where the blast goes off, 2 below the bomb
    // Read after Hold, which refills HP to 20; read earlier, the loss of one point could not be
    // told.
    int points = mc->HP + mc->SP;
    Seconds(0.6f);
    EXPECT_EQ(Count<FireBomb>(), 0u);
    EXPECT_EQ(Boss::GasBombCnt, 0);
    ASSERT_EQ(Count<Explosion>(), 1u);
    Seconds(0.3f);
    EXPECT_EQ(mc->HP + mc->SP, points - 1) << "its animation called Explode";
    Seconds(1);
    EXPECT_EQ(Count<Explosion>(), 0u);
}

}  // namespace

}  // namespace boss_test
