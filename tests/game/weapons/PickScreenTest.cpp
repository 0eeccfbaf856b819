// The pick screen: the draw of three different values, the rank roll by round, the cards'
// pictures and texts, taking a weapon into its slot, taking a perk, and passing.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/screens/Swap.h"
#include "game/screens/ToastMessageManager.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/WeaponTable.h"
#include "game/weapons/Weaponandperkget.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace weapons_test {
namespace {

// Opens the pick screen after a given round and checks what it offers and what a choice changes.
// OpenAfter sets the round before it shows the screen; a test then calls SettingATK for weapon
// cards or SettingPerk for perk cards, and ends with GetItem, Pass or a tap. The offer lies in the
// Selectable lists, which the cards' pictures and texts must match. A choice or a pass closes the
// screen and moves StageNum on by one, so a further pick in the same test needs the screen shown
// again.
class PickScreen : public PlaySceneTest {
  protected:
    // The play scene with its round stopped and the pick screen open after `round`.
    Weaponandperkget& OpenAfter(int round) {
        GameManager& gm = Play();
        ClearRound(gm);
        gm.StageNum = round;
        gm.WPGObject->SetActive(true);
        return *gm.WPG;
    }
};

TEST(PickNUnique, ThreeDifferentValuesInTheOrderDrawn) {
    for (int range : {8, 12}) {
        std::set<int> seen;
        for (uint64_t seed = 0; seed < 300; ++seed) {
            SCOPED_TRACE("range " + std::to_string(range) + " seed " + std::to_string(seed));
            // The same generator's raw draws, with repeats dropped, give the list.
            eng::Random::InitState(seed);
            std::vector<int> drawn;
            while (drawn.size() < 3) {
                int v = eng::Random::Int(0, range - 1);
                if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
            }
            // The generator is set back to the same seed, so the function sees the draws that made
            // the expected list. An additional or missing draw inside it would shift the result.
            eng::Random::InitState(seed);
            std::vector<int> got = Weaponandperkget::PickNUnique(range, 1);
            ASSERT_EQ(got, drawn);
            for (int v : got) {
                EXPECT_GE(v, 0);
                EXPECT_LT(v, range);
            }
            // Over 300 seeds the values seen must fill the range, which catches a draw that leaves
            // out its first or last value.
            seen.insert(got.begin(), got.end());
        }
        EXPECT_EQ(static_cast<int>(seen.size()), range) << "every value can be drawn";
    }
}

TEST(PickCards, CardTextsFromTheWeaponAndItsOption) {
    EXPECT_EQ(CardText(11, 7), "ATK 30 | Short-Range\n<color=#F5F001>[A]</color> Atk Range +30%");
    EXPECT_EQ(CardText(7, 4), "ATK 6 | Long-Range\n<color=#9731FA>[B]</color>Charging +20%");
    // Option -1 means no option, and the text then ends after the first line without a line break.
    EXPECT_EQ(CardText(5, -1), "ATK 15 | Short-Range");
}

TEST_F(PickScreen, OpeningHoldsTheGameAndClearsTheArena) {
    GameManager& gm = Open();
    ClearRound(gm);
    // The player starts away from the middle, so the return to it can be seen.
    MoveCharacter::MC->transform()->SetPosition({3, 2, 0});
    eng::GameObject* trap = scene().Create("Trap", gm.TrapT);
    // The trap is about to be destroyed, so it is watched through a Ref, which turns empty, and
    // not through the bare pointer. It is tested a step later, when the removal has taken effect.
    eng::Ref<eng::GameObject> alive(trap);
    gm.WPGObject->SetActive(true);
    EXPECT_TRUE(gm.isPaused);
    EXPECT_EQ(MoveCharacter::MC->transform()->position(), eng::Vec3(0, 0, 0));
    Step();
    EXPECT_FALSE(alive) << "the finished round's trap is removed";
}

TEST_F(PickScreen, ATapRightAsItOpensTakesNoCard) {
    Weaponandperkget& pick = OpenAfter(9);
    pick.SettingATK();
    eng::GameObject* card = scene().Find("Pick0");
    eng::UITapCentre(scene(), *card, 3);
    EXPECT_TRUE(GameManager::GM->WPGObject->activeSelf());
    eng::Time::timeScale = 0;  // the guard counts real time
    // 55 steps are still inside the wait of a second, and 6 more make 61, just past it. The same
    // tap is then taken and round 9 becomes round 10.
    Step(55);
    eng::UITapCentre(scene(), *card, 3);
    EXPECT_TRUE(GameManager::GM->WPGObject->activeSelf())
        << "a second, for the fight's last presses";
    Step(6);
    eng::UITapCentre(scene(), *card, 3);
    EXPECT_FALSE(GameManager::GM->WPGObject->activeSelf());
    EXPECT_EQ(GameManager::GM->StageNum, 10);
}

struct RankOdds {
    int round;
    double a, b, c;
};

TEST_F(PickScreen, RanksFollowTheRoundAndCardsShowTheirWeapon) {
    // The three chances add up to 1 in both rows. Between round 9 and round 89, 0.40 moves from
    // the lowest rank to the highest, while the middle rank keeps its 0.40.
    for (RankOdds odds : {RankOdds{9, 0.145, 0.40, 0.455}, RankOdds{89, 0.545, 0.40, 0.055}}) {
        SCOPED_TRACE("round " + std::to_string(odds.round));
        Weaponandperkget& pick = OpenAfter(odds.round);
        // A fixed seed gives the same cards on each run, so the counts below can't pass one day
        // and fail the next.
        eng::Random::InitState(7);
        std::array<int, 3> ranks{};
        const int screens = 1500;
        for (int i = 0; i < screens; ++i) {
            // Calling it again deals a new set of cards on the open screen, without taking one or
            // leaving the round.
            pick.SettingATK();
            std::set<int> kinds;
            for (size_t k = 0; k < 3; ++k) {
                int c = pick.SelectableWeapons[k];
                int o = pick.SelectableWeaponOptions[k];
                kinds.insert(WeaponKind(c));
                ++ranks[static_cast<size_t>(WeaponRank(c))];
                ASSERT_GE(o, 0);
                ASSERT_LE(o, 11) << "option 12 is never offered";
                ASSERT_EQ(pick.CardImage[k]->sprite,
                          pick.CardImagePool[static_cast<size_t>(CardPictureIndex(c))]);
                ASSERT_EQ(pick.OptionTxt[k]->text, CardText(c, o));
            }
            ASSERT_EQ(kinds.size(), 3u) << "three different kinds";
        }
        // 1500 screens of three cards make 4500 ranks. For independent draws a share of 0.40 would
        // stray by about 0.007, so a tolerance of 0.025 is wide enough for chance and still far
        // narrower than the shift between the rounds. Index 2 is the best rank and index 0 the
        // lowest.
        const double n = 3.0 * screens;
        EXPECT_NEAR(ranks[2] / n, odds.a, 0.025);
        EXPECT_NEAR(ranks[1] / n, odds.b, 0.025);
        EXPECT_NEAR(ranks[0] / n, odds.c, 0.025);
    }
}

struct Take {
    int picked;
    bool holdingSlot0;
    int slot;      // where it lands
    int equipped;  // what the character holds afterwards
};

TEST_F(PickScreen, AWeaponGoesToItsSlotAndIsTakenUpOnlyInTheHandThatHoldsIt) {
    // The first two weapons land in the slot not in hand, so the character keeps 5 or 7. The last
    // two land in the slot in hand and are taken up at once.
    for (Take t : {Take{6, true, 1, 5}, Take{1, false, 0, 7}, Take{15, true, 0, 15},
                   Take{23, false, 1, 23}}) {
        SCOPED_TRACE("weapon " + std::to_string(t.picked));
        Weaponandperkget& pick = OpenAfter(9);
        GameManager& gm = *GameManager::GM;
        gm.MyWeapon = {WeaponData(5, 3), WeaponData(7, 8)};
        Swap::isZero = t.holdingSlot0;
        // The weapon in hand has to agree with Swap::isZero: slot 0 holds 5 and slot 1 holds 7.
        MoveCharacter::MC->WeaponSetting(t.holdingSlot0 ? 5 : 7);
        pick.SettingATK();
        // The middle card is overwritten after the deal, because SettingATK would replace it.
        // GetItem reads these lists, so it takes the chosen weapon with option 9.
        pick.SelectableWeapons[1] = t.picked;
        pick.SelectableWeaponOptions[1] = 9;
        ToastMessageManager::TakeSent();
        pick.GetItem(1);
        EXPECT_EQ(gm.MyWeapon[static_cast<size_t>(t.slot)], WeaponData(t.picked, 9));
        // The other slot must keep both its weapon and its option.
        EXPECT_EQ(gm.MyWeapon[static_cast<size_t>(1 - t.slot)],
                  t.slot == 0 ? WeaponData(7, 8) : WeaponData(5, 3));
        EXPECT_EQ(MoveCharacter::MC->code, t.equipped);
        EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Weapon Replaced!"});
        EXPECT_FALSE(gm.WPGObject->activeSelf());
        EXPECT_EQ(gm.StageNum, 10);
        EXPECT_EQ(gm.RoundTXT->text, "ROUND 10");
        EXPECT_FALSE(gm.isPaused);
        EXPECT_EQ(eng::Time::timeScale, 1);
    }
}

TEST_F(PickScreen, APerkIsAddedAndPassingChangesNothing) {
    Weaponandperkget& pick = OpenAfter(20);
    GameManager& gm = *GameManager::GM;
    // One perk is held already, so the test can tell adding from replacing.
    gm.MyTrait = {4};
    pick.SettingATK();
    const std::string lastWeaponText = pick.OptionTxt[0]->text;
    pick.SettingPerk();
    std::set<int> perks(pick.SelectablePerks.begin(), pick.SelectablePerks.end());
    EXPECT_EQ(perks.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_LT(pick.SelectablePerks[k], 12) << "perk 12 is never offered";
        EXPECT_EQ(pick.CardImage[k]->sprite,
                  pick.PerkI[static_cast<size_t>(pick.SelectablePerks[k])]);
    }
    EXPECT_EQ(pick.OptionTxt[0]->text, lastWeaponText) << "the labels keep their texts";
    EXPECT_FALSE(pick.OptionTxt[0]->enabled()) << "but a perk card does not show them";
    // The perk is drawn at random, so it is noted before the choice and compared with the end of
    // the list afterwards.
    const int taken = pick.SelectablePerks[2];
    pick.GetItem(2);
    EXPECT_EQ(gm.MyTrait, (std::vector<int>{4, taken}));
    EXPECT_FALSE(gm.WPGObject->activeSelf()) << "a perk choice closes the screen too";
    EXPECT_EQ(gm.StageNum, 21);

    // The choice closed the screen, so it is opened again for a second visit, now after round 29.
    // The slots are copied first, and the pass must leave them and both perks alone while the
    // round still moves on to 30.
    gm.StageNum = 29;
    gm.WPGObject->SetActive(true);
    const auto slots = gm.MyWeapon;
    pick.SettingATK();
    pick.Pass();
    EXPECT_EQ(gm.MyWeapon, slots);
    EXPECT_EQ(gm.MyTrait, (std::vector<int>{4, taken}));
    EXPECT_FALSE(gm.WPGObject->activeSelf());
    EXPECT_EQ(gm.StageNum, 30);
    EXPECT_FALSE(gm.isPaused);
}

TEST_F(PickScreen, TheWeaponsInHandShowBesideAWeaponPickOnly) {
    Weaponandperkget& pick = OpenAfter(9);
    GameManager& gm = *GameManager::GM;
    gm.MyWeapon[0] = WeaponData(10, 9);  // a rank B lance with a rank B option
    // Code -1 leaves the second slot empty, and the expected text below therefore lists a single
    // weapon.
    gm.MyWeapon[1] = WeaponData(-1);
    pick.SettingATK();
    Step();
    eng::GameObject* hand = scene().Find("InHand");
    ASSERT_TRUE(hand && hand->activeInHierarchy());
    std::string card = CardText(10, 9);
    const size_t lineBreak = card.find('\n');
    // Without a line break the position would be npos, and the write on the next line would fall
    // outside the string, so the test stops here first.
    ASSERT_NE(lineBreak, std::string::npos);
    // The panel shows the card's two lines as one, with a space where the line break was.
    card[lineBreak] = ' ';
    EXPECT_EQ(hand->GetComponentInChildren<eng::Text>()->text,
              "<color=#B9C0E0>IN HAND</color>\n<color=#FFF3C4>LANCE</color>  <size=20>WEAPON RANK "
              "B</size>\n<size=20>" +
                  card + "</size>");
    pick.SettingPerk();
    Step();
    EXPECT_FALSE(hand->activeInHierarchy()) << "a perk pick keeps the weapons";
}

}  // namespace
}  // namespace weapons_test
