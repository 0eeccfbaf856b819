// The upgrade screen: prices and refusals of upgrades and rerolls, the rerolled option,
// what the screen shows as it opens, its card turns, its labels, and its continue button.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/Seeds.h"
#include "game/screens/CardBack.h"
#include "game/screens/PriceTag.h"
#include "game/screens/ToastMessageManager.h"
#include "game/weapons/WeaponUpgradeUI.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace weapons_test {
namespace {

// Opens the weapon upgrade screen inside the play scene and checks what it charges, refuses, draws
// and shows. The scene tests go in through OpenWith, which fixes the slots and the seeds before
// the screen comes up. Calls on the screen then change state held by GameManager, Seeds and the
// toast queue, and the tests read it back from there and from the labels. Card turns and button
// colours move with frames, so the tests of those also run Step.
class UpgradeScreen : public PlaySceneTest {
  protected:
    // The order matters: weapons and seeds are set before the screen is activated, because it
    // fills its labels as it opens. Toasts sent up to then are taken and dropped, so the next
    // TakeSent returns just what the test caused.
    WeaponUpgradeUI& OpenWith(WeaponData slot0, WeaponData slot1, int seeds) {
        GameManager& gm = Play();
        ClearRound(gm);
        gm.StageNum = 14;
        gm.MyWeapon = {slot0, slot1};
        Seeds::SetBalance(seeds);
        gm.WUUIObject->SetActive(true);
        ToastMessageManager::TakeSent();
        return *gm.WUUI;
    }
    static float TurnOf(const eng::Image* card) { return card->transform()->localEulerAngles().y; }
};

// One row is one press on a newly opened screen. A paid upgrade adds 10 to the weapon's code, so 5
// becomes 15; a refusal leaves code and seeds alone, and -1 is an empty slot.
struct Purchase {
    WeaponData slot0, slot1;
    int seeds;
    bool reroll;
    int slot;
    int weaponAfter;
    int seedsAfter;
    const char* toast;  // nullptr: none
    const char* price;  // the slot's upgrade price shown afterwards
};

TEST_F(UpgradeScreen, PricesAndRefusals) {
    const WeaponData none(-1);
    // The rows sit on the edges of the prices: 99 seeds are refused where 100 pass, and 19 where
    // 20 pass. A weapon that reaches 21 shows a dash for its price.
    for (const Purchase& p : {
             Purchase{WeaponData(5), none, 30, false, 0, 15, 0, nullptr, "X 100"},
             Purchase{WeaponData(11, 2), none, 99, false, 0, 11, 99, "Not enough gold.", "X 100"},
             Purchase{WeaponData(11, 2), none, 100, false, 0, 21, 0, nullptr, "-"},
             Purchase{WeaponData(21, 2), none, 500, false, 0, 21, 500, "A Rank is max.", "-"},
             Purchase{WeaponData(1), none, 29, false, 0, 1, 29, "Not enough gold.", "X 30"},
             Purchase{WeaponData(1), none, 80, false, 1, -1, 80, "Null Weapon.", "X 30"},
             Purchase{none, WeaponData(6), 80, true, 0, -1, 80, "Null Weapon.", ""},
             Purchase{WeaponData(2, 4), none, 19, true, 0, 2, 19, "Not enough gold.", "X 30"},
             Purchase{WeaponData(2, 4), none, 20, true, 0, 2, 0, "Option Reseted.", "X 30"},
         }) {
        SCOPED_TRACE("weapon " + std::to_string(p.slot0.weaponID) + "/" +
                     std::to_string(p.slot1.weaponID) + " seeds " + std::to_string(p.seeds));
        WeaponUpgradeUI& ui = OpenWith(p.slot0, p.slot1, p.seeds);
        const size_t s = static_cast<size_t>(p.slot);
        const int optionBefore = GameManager::GM->MyWeapon[s].weaponOption;
        if (p.reroll)
            ui.WeaponOptionReset(p.slot);
        else
            ui.WeaponUpgrade(p.slot);
        const WeaponData& after = GameManager::GM->MyWeapon[s];
        EXPECT_EQ(after.weaponID, p.weaponAfter);
        EXPECT_EQ(Seeds::Balance(), p.seedsAfter);
        EXPECT_EQ(ui.MyGoldTXT->text, std::to_string(p.seedsAfter));
        std::vector<std::string> toasts;
        if (p.toast) toasts.push_back(p.toast);
        EXPECT_EQ(ToastMessageManager::TakeSent(), toasts);
        // Index 0 is read whichever slot was pressed: the row that presses the empty slot 1
        // expects X 30, the price of weapon 1 in slot 0.
        EXPECT_EQ(ui.UpgradeCostTxt[0]->text, p.price);
        // Falling seeds alone would also match an upgrade, so the flag is needed: the upgrade from
        // 30 seeds to 0 must keep its option, the reroll from 20 to 0 must change it, and the one
        // refused at 19 must not.
        const bool rerolled = p.reroll && p.seedsAfter < p.seeds;
        EXPECT_EQ(after.weaponOption != optionBefore, rerolled) << "only a paid reroll draws";
    }
}

TEST_F(UpgradeScreen, AnUpgradeShowsTheNewRankButTheHandKeepsTheOldStats) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(5), WeaponData(-1), 30);
    // The hand takes weapon 5 before the upgrade turns slot 0 into 15. The character's code and
    // damage must still be those of weapon 5 afterwards.
    MoveCharacter::MC->WeaponSetting(5);
    const int damage = MoveCharacter::MC->weaponStats().Damage;
    ui.WeaponUpgrade(0);
    EXPECT_EQ(ui.OptionTxt[0]->text, "ATK 20 | Short-Range");
    EXPECT_EQ(ui.CardImage[0]->sprite, ui.CardImagePool[16]);  // sword, rank B
    EXPECT_EQ(MoveCharacter::MC->weaponStats().Damage, damage);
    EXPECT_EQ(MoveCharacter::MC->code, 5);
}

TEST_F(UpgradeScreen, ARerollNeverGivesTheOldOptionAndCanGiveTwelve) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(3, -1), WeaponData(-1), 100000);
    // Seeded once the screen is open, so that draws made on the way there cannot shift the
    // sequence. The 400 rerolls at 20 seeds cost 8000, well inside the balance; a refused one
    // would repeat the old option and fail.
    eng::Random::InitState(3);
    std::set<int> seen;
    int previous = -1;
    for (int i = 0; i < 400; ++i) {
        ui.WeaponOptionReset(0);
        int option = GameManager::GM->MyWeapon[0].weaponOption;
        ASSERT_NE(option, previous);
        ASSERT_GE(option, 0);
        ASSERT_LE(option, 12);
        seen.insert(option);
        previous = option;
    }
    // The range 0 to 12 holds 13 values, so 13 different ones mean that each came up, 12 included.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_TRUE(seen.count(12));
}

TEST_F(UpgradeScreen, ItOpensOnTheUpgradeViewWithPlayGoingOnBehind) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(12, 6), WeaponData(-1), 45);
    GameManager& gm = *GameManager::GM;
    EXPECT_TRUE(ui.TurnOnOffables[0]->activeSelf());
    EXPECT_TRUE(ui.TurnOnOffables[1]->activeSelf());
    EXPECT_FALSE(ui.TurnOnOffables[2]->activeSelf());
    EXPECT_FALSE(ui.TurnOnOffables[3]->activeSelf());
    EXPECT_FALSE(gm.isPaused);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(ui.MyGoldTXT->text, "45");
    EXPECT_EQ(ui.UpgradeCostTxt[0]->text, "X 100");
    EXPECT_EQ(ui.UpgradeCostTxt[1]->text, "");
    EXPECT_EQ(ui.RerollCostTxt[0]->text, "X 20");
    EXPECT_EQ(ui.CardImage[1]->sprite, gm.nullCardImage);
    EXPECT_EQ(ui.OptionTxt[0]->text,
              "ATK 15 | Short-Range\n<color=#9731FA>[B]</color> Atk Range +20%");
    EXPECT_EQ(ui.OptionTxt[2]->text, ui.OptionTxt[0]->text);

    // The first card turns in over 30 frames, then the second.
    EXPECT_NEAR(std::abs(TurnOf(ui.CardImage[0])), 180, 0.01f);
    EXPECT_FALSE(ui.CardImage[1]->gameObject()->activeSelf());
    Step(30);
    EXPECT_NEAR(TurnOf(ui.CardImage[0]), 0, 0.01f);
    EXPECT_FALSE(ui.CardImage[1]->gameObject()->activeSelf());
    // The second card appears one frame after the first has finished: the first turn takes frames
    // 1 to 30, the next card comes in frame 31, and its own turn ends in frame 61.
    Step();
    EXPECT_TRUE(ui.CardImage[1]->gameObject()->activeSelf());
    Step(30);
    EXPECT_NEAR(TurnOf(ui.CardImage[1]), 0, 0.01f);

    ui.OpenOptionReroll();
    EXPECT_FALSE(ui.TurnOnOffables[0]->activeSelf());
    EXPECT_TRUE(ui.TurnOnOffables[2]->activeSelf());
    EXPECT_TRUE(ui.TurnOnOffables[3]->activeSelf());
}

TEST_F(UpgradeScreen, EachPriceStandsOnOneLineRightOfItsButtonsWord) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(12, 6), WeaponData(-1), 45);
    ui.OpenOptionReroll();
    const eng::Text* costs[] = {ui.UpgradeCostTxt[0], ui.RerollCostTxt[0]};
    for (const eng::Text* cost : costs) {
        SCOPED_TRACE(cost->text);
        ASSERT_FALSE(cost->text.empty());
        eng::Transform* button = cost->transform()->parent();
        const auto* word = button->Find("Label")->gameObject()->GetComponent<eng::Text>();
        const eng::Rect box = cost->GetComponent<eng::RectTransform>()->CanvasRect();
        const eng::Rect seed =
            button->Find("Seed")->gameObject()->GetComponent<eng::RectTransform>()->CanvasRect();
        const eng::Rect wordBox = word->GetComponent<eng::RectTransform>()->CanvasRect();
        const float size = static_cast<float>(cost->fontSize);
        // Measured once wrapped at the box's width and once with no width; equal heights mean that
        // the box forces no line break.
        EXPECT_FLOAT_EQ(eng::MeasureText(cost->text, size, cost->bold, box.width).y,
                        eng::MeasureText(cost->text, size, cost->bold).y)
            << "the price breaks onto a second line";
        EXPECT_LE(seed.xMax(), box.x);
        EXPECT_LE(
            wordBox.x +
                eng::MeasureText(word->text, static_cast<float>(word->fontSize), word->bold).x,
            seed.x)
            << word->text << " runs under the seed";
    }
}

// A slot with nothing to buy greys its button (it still answers, to say why); a price the
// balance cannot pay shows red; the seed icon shows only beside a price.
TEST_F(UpgradeScreen, BuyButtonsShowWhatCanBeBought) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(21), WeaponData(11, 3), 50);
    struct Look {
        bool rerollView;
        int slot;
        bool forSale, tooDear;
    };
    // Weapon 21 cannot be upgraded but can still be rerolled, so slot 0 is greyed in one view and
    // for sale in the other. The 50 seeds fall short of 100 and cover 20.
    for (const Look& look : {
             Look{false, 0, false, false},  // rank A: "-"
             Look{false, 1, true, true},    // "X 100" against 50 seeds
             Look{true, 0, true, false},    // "X 20"
         }) {
        if (look.rerollView)
            ui.OpenOptionReroll();
        else
            ui.OpenWeaponUpgrade();
        Step();
        const size_t s = static_cast<size_t>(look.slot);
        eng::Text* price = (look.rerollView ? ui.RerollCostTxt : ui.UpgradeCostTxt)[s];
        SCOPED_TRACE(price->text);
        eng::GameObject* button = price->transform()->parent()->gameObject();
        const auto* tag = button->GetComponent<PriceTag>();
        const auto* plate = button->GetComponent<eng::Image>();
        const auto* seed =
            button->transform()->Find("Seed")->gameObject()->GetComponent<eng::Image>();
        EXPECT_EQ(plate->tint == tag->nothingToBuy, !look.forSale);
        EXPECT_EQ(seed->enabled(), look.forSale);
        EXPECT_EQ(price->color == tag->tooDear, look.tooDear);
        EXPECT_TRUE(button->GetComponent<eng::Button>()->interactable);
    }
    ui.OpenWeaponUpgrade();
    // Exactly the price of X 100: a balance equal to the price counts as enough to pay it.
    Seeds::SetBalance(100);
    Step();
    const eng::Text* price = ui.UpgradeCostTxt[1];
    EXPECT_EQ(price->color,
              price->transform()->parent()->gameObject()->GetComponent<PriceTag>()->affordable);
}

// A price is digits up to the end of the text, with or without an X and a space before them. The
// dash of a top-rank weapon and the blank of an empty slot give no value, not 0, which keeps them
// apart from a price.
TEST(PriceTagCost, ReadsOnlyAWholePrice) {
    EXPECT_EQ(PriceTag::Cost("X 30"), 30);
    EXPECT_EQ(PriceTag::Cost("X 100"), 100);
    EXPECT_EQ(PriceTag::Cost("60"), 60);
    for (const char* none : {"", "-", "MAX", "X ", "X 3a", "X -5", "Y 30", "3 0"})
        EXPECT_EQ(PriceTag::Cost(none), std::nullopt) << none;
}

// In every frame of the turn a card that faces away shows its back, never its face mirrored,
// the second card too in the frame it comes.
TEST_F(UpgradeScreen, ATurningCardShowsItsBackWhileItFacesAway) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(1), WeaponData(6), 0);
    int framesAway = 0;
    for (int frame = 0; frame < 70; ++frame) {
        for (size_t s = 0; s < 2; ++s) {
            eng::GameObject* card = ui.CardImage[s]->gameObject();
            if (!card->activeInHierarchy()) continue;
            // The card's own x axis points left once its turn passes 90 degrees: at 180 its x is
            // -1, at 60 it is 0.5.
            const bool away = (card->transform()->rotation() * eng::Vec3(1, 0, 0)).x < 0;
            framesAway += away;
            EXPECT_EQ(card->GetComponent<CardBack>()->back->activeSelf(), away)
                << "card " << s << ", frame " << frame;
        }
        Step();
    }
    // Without this the loop would pass even if no card ever faced away. One card turning evenly
    // from 180 to 0 in 30 frames faces away for about 15, so more than 20 takes both.
    EXPECT_GT(framesAway, 20) << "both cards turned";
}

TEST_F(UpgradeScreen, SeedsAddedWhileItIsOpenShowAtOnce) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(1), WeaponData(-1), 10);
    GameManager::GM->MM(5);
    EXPECT_EQ(ui.MyGoldTXT->text, "15");
}

TEST_F(UpgradeScreen, ContinuingLoadsTheNextRoundAndClosesBothViews) {
    WeaponUpgradeUI& ui = OpenWith(WeaponData(1), WeaponData(-1), 10);
    GameManager& gm = *GameManager::GM;
    // Switches on entries 2 and 3, which are off when the screen opens; otherwise the check that
    // they are closed would pass even if DisableMe left them alone.
    ui.OpenOptionReroll();
    ui.DisableMe();
    EXPECT_EQ(gm.StageNum, 15);
    EXPECT_EQ(gm.RoundTXT->text, "ROUND 15");
    EXPECT_FALSE(gm.WUUIObject->activeSelf());
    for (eng::GameObject* view : ui.TurnOnOffables) EXPECT_FALSE(view->activeSelf());
    Step(10);
    EXPECT_GE(MobCount(), 1) << "the round's monsters come";
}

}  // namespace
}  // namespace weapons_test
