// The lobby's stat upgrades: prices and maximums, the two refusals, the labels per level,
// what each button shows of the balance, the stored levels the play scene applies, and
// one write per purchase.
#include <string>
#include <vector>

#include "JourneyScene.h"
#include "PastIntro.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/Seeds.h"
#include "game/screens/PriceTag.h"
#include "game/screens/StatManager.h"

namespace {

// Buys stat upgrades in the lobby and compares labels, toasts, balance and stored levels with the
// expected prices. Lobby writes the balance and the four levels to the preferences first and then
// enters the scene, so the StatManager starts from them. Most purchases go through a tap on a
// StatButton, and the results are read from the StatManager as well as from Seeds and Prefs, which
// must agree. Toasts are taken out of their queue when read, so each reading covers what was sent
// since the last.
class StatManagerTest : public JourneyScene {
  protected:
    // The lobby with this balance and these stored levels.
    StatManager& Lobby(int seeds, std::vector<int> levels = {0, 0, 0, 0}) {
        Seeds::SetBalance(seeds);
        for (int i = 0; i < 4; ++i)
            eng::Prefs::SetInt(RoundKeys::StatKey(i), levels[static_cast<size_t>(i)]);
        Enter("Setting");
        // Messages sent before or during the entry are thrown away, so a test sees those of its
        // own taps.
        ToastMessageManager::TakeSent();
        return *StatManager::SM;
    }
    // A Ref tests false once its object is destroyed, so a lost label gives a readable mismatch
    // instead of a crash.
    static std::string Label(const eng::Ref<eng::Text>& t) { return t ? t->text : "<gone>"; }
    static std::vector<std::string> Toasts() { return ToastMessageManager::TakeSent(); }
};

TEST_F(StatManagerTest, PricesRiseToEachStatsMaximum) {
    // A row belongs to a stat and a column to the level already held: stat 0 costs 60 from level 0
    // to 1, then 250, then 750. The length of a row is the stat's maximum level, so 3, 2, 5 and 5.
    const std::vector<std::vector<int>> prices = {
        {60, 250, 750}, {125, 500}, {75, 150, 350, 625, 1000}, {30, 75, 150, 350, 625}};
    for (int idx = 0; idx < 4; ++idx) {
        const auto& row = prices[static_cast<size_t>(idx)];
        for (int lv = 0; lv < static_cast<int>(row.size()); ++lv)
            EXPECT_EQ(StatManager::GUC(idx, lv), row[static_cast<size_t>(lv)]) << idx << " " << lv;
        EXPECT_EQ(StatManager::GUC(idx, static_cast<int>(row.size())), -1) << "at its maximum";
        // A level far past the maximum, a negative level and an unknown stat give the same -1 as a
        // full stat, so callers can test one value before they charge.
        EXPECT_EQ(StatManager::GUC(idx, 7), -1);
        EXPECT_EQ(StatManager::GUC(idx, -1), -1);
    }
    EXPECT_EQ(StatManager::GUC(4, 0), -1);
    EXPECT_EQ(StatManager::GUC(-1, 0), -1);
}

TEST_F(StatManagerTest, ABuyTakesTheExactPriceAndALackRefusesIt) {
    struct Case {
        int seeds;
        const char* toast;
        int seedsAfter, levelAfter;
    };
    // The first upgrade of stat 0 costs 60. With 60 seeds it is bought and leaves 0; with 59
    // neither the balance nor the level may move.
    for (Case c : {Case{60, "Upgrade Completed", 0, 1}, Case{59, "Not Enough Seed", 59, 0}}) {
        SCOPED_TRACE(c.seeds);
        StatManager& sm = Lobby(c.seeds);
        ASSERT_TRUE(Tap("StatButton0"));
        EXPECT_EQ(Toasts(), (std::vector<std::string>{c.toast}));
        EXPECT_EQ(sm.MN(), c.seedsAfter);
        EXPECT_EQ(Seeds::Balance(), c.seedsAfter);
        EXPECT_EQ(Label(sm.MoneyTxt[0]), std::to_string(c.seedsAfter));
        EXPECT_EQ(eng::Prefs::GetInt(RoundKeys::StatKey(0)), c.levelAfter);
    }
}

TEST_F(StatManagerTest, AStatAtItsMaximumOnlySaysSo) {
    // Stat 1 has two prices, so level 2 is full. With 5000 seeds the refusal can't come from a
    // lack of money.
    StatManager& sm = Lobby(5000, {0, 2, 0, 0});
    EXPECT_EQ(Label(sm.UpgradeTxt[1]), "MAX");
    ASSERT_TRUE(Tap("StatButton1"));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"MAX"}));
    EXPECT_EQ(sm.MN(), 5000);
    EXPECT_EQ(sm.statData[1], 2);
}

// A stat at its maximum greys its button; one the balance cannot pay dims it, and follows
// the balance as it is spent.
TEST_F(StatManagerTest, EachButtonShowsWhetherTheBalanceBuysIt) {
    Lobby(60, {0, 2, 0, 0});
    auto tagOf = [this](int i) {
        return Find("StatButton" + std::to_string(i))->GetComponent<PriceTag>();
    };
    auto tooDear = [&](int i) {
        // The plate is compared with the tag's own colour, so the test holds when that colour is
        // changed.
        return tagOf(i)->GetComponent<eng::Image>()->tint == tagOf(i)->tooDearPlate;
    };
    EXPECT_FALSE(tooDear(0)) << "60 against 60";
    EXPECT_TRUE(tooDear(2)) << "75 against 60";
    EXPECT_FALSE(tooDear(3)) << "30 against 60";
    const PriceTag* max = tagOf(1);
    EXPECT_EQ(max->GetComponent<eng::Image>()->tint, max->nothingToBuy);
    EXPECT_FALSE(max->icon->enabled());
    EXPECT_TRUE(tagOf(0)->icon->enabled());
    ASSERT_TRUE(Tap("StatButton0"));
    // The tap spends the 60 seeds, and the frame lets the other buttons follow the new balance
    // before they are read.
    Frames(1);
    EXPECT_TRUE(tooDear(3)) << "30 against what is left, 0";
}

TEST_F(StatManagerTest, TheLabelsFollowTheLevelBought) {
    // Stat 2 starts at level 0 with a price of 75 and a value of 3. One purchase gives level 1,
    // the next price 150, the value 4 and a balance of 1000 - 75 = 925.
    StatManager& sm = Lobby(1000);
    EXPECT_EQ(Label(sm.UpgradeTxt[2]), "75");
    EXPECT_EQ(Label(sm.MyStatTxt[2]), "3");
    ASSERT_TRUE(Tap("StatButton2"));
    EXPECT_EQ(eng::Prefs::GetInt(RoundKeys::StatKey(2)), 1);
    EXPECT_EQ(Label(sm.UpgradeTxt[2]), "150");
    EXPECT_EQ(Label(sm.MyStatTxt[2]), "4");
    EXPECT_EQ(Label(sm.PlusTxt[2]), "+1");
    EXPECT_EQ(Label(sm.MoneyTxt[0]), "925");
    EXPECT_EQ(Label(sm.PlusTxt[3]), "+0") << "the recovery stat shows its level only";
    EXPECT_FALSE(Find("StatCard3")->transform()->Find("MyStatTxt"));
}

TEST_F(StatManagerTest, ALevelBeyondTheMaximumShowsWhatPlayGives) {
    // Stat 0 ends at level 3, so a stored 7 counts as 3: the base of 3 plus 3 gives the 6 shown
    // here and the MaxHP in play. If one side didn't limit the level, the lobby would promise
    // something other than play gives.
    StatManager& sm = Lobby(0, {7, 0, 0, 0});
    EXPECT_EQ(Label(sm.UpgradeTxt[0]), "MAX");
    EXPECT_EQ(Label(sm.MyStatTxt[0]), "6");
    EXPECT_EQ(Label(sm.PlusTxt[0]), "+3");
    Enter("PlayScene");
    testing_support::SkipIntro();
    Frames(1);
    EXPECT_EQ(MoveCharacter::MC->MaxHP, 6) << "play takes the level at its maximum too";
    EXPECT_EQ(MoveCharacter::MC->HP, 6);
}

// The write itself is one batch (PrefsTest shows a batch reaches the file whole); here, what
// a restart reads back after a purchase.
TEST_F(StatManagerTest, APurchaseSurvivesARestartWhole) {
    Lobby(200, {0, 0, 0, 0});
    ASSERT_TRUE(Tap("StatButton1"));
    // The reload drops the values in memory and reads the file, so both halves of the purchase
    // must have been written: the balance 200 - 125 = 75 and level 1.
    eng::Prefs::Reload();
    EXPECT_EQ(Seeds::Balance(), 75);
    EXPECT_EQ(eng::Prefs::GetInt(RoundKeys::StatKey(1)), 1);
}

TEST_F(StatManagerTest, OneStatManagerLivesAndTheOldOneOutlivesItsLobby) {
    // The reference is good just while its object lives, so it isn't used after the second lobby
    // is entered. The Ref beside it can still be asked then, because it turns empty when the
    // object is destroyed.
    StatManager& first = Lobby(100);
    eng::Ref<eng::GameObject> old(first.gameObject());
    Enter("PlayScene");
    ASSERT_TRUE(old) << "it survives the change of scene";
    EXPECT_EQ(StatManager::SM, old->GetComponent<StatManager>());
    EXPECT_FALSE(first.MoneyTxt[0]) << "its lobby labels are gone with the lobby";
    first.MM(5);  // an editor binding with nothing left to show: only the balance changes
    EXPECT_EQ(Seeds::Balance(), 105);
    Enter("Setting");
    // The old manager is looked for a frame after the entry, so its removal has time to take
    // effect.
    Frames(1);
    EXPECT_FALSE(old) << "the next lobby's stat manager removes it";
    ASSERT_TRUE(StatManager::SM);
    EXPECT_EQ(StatManager::SM->MN(), 105);
}

// What a purchase says stands clear of every card (the heart and the "+1" it speaks of),
// a six-digit balance stays on one line and "MAX" sits in the middle of its plate.
TEST_F(StatManagerTest, TheLobbyReadsAtAGlanceOnEveryScreen) {
    // Six digits must remain after the purchase as well: 123456 - 60 = 123396.
    StatManager& sm = Lobby(123456, {0, 2, 0, 0});
    Tap("StatButton0");
    Tap("StatButton1");  // at its maximum: a second toast, stacked under the first
    Frames(30);
    for (auto [w, h] : {std::pair{1280, 720}, {2340, 1080}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The rectangles are read again for each size: a wide screen, a still wider one and an
        // upright one.
        eng::Canvas::SetScreenSize(w, h);
        std::vector<eng::Rect> toasts;
        for (auto& o : scene().objects())
            if (o->activeInHierarchy() && o->name == "Toast")
                toasts.push_back(o->GetComponent<eng::RectTransform>()->CanvasRect());
        ASSERT_FALSE(toasts.empty());
        for (int i = 0; i < 4; ++i) {
            const eng::Rect card = Find("StatCard" + std::to_string(i))
                                       ->GetComponent<eng::RectTransform>()
                                       ->CanvasRect();
            // Two rectangles overlap when each begins before the other ends, on both axes. Edges
            // that just touch don't count.
            for (const eng::Rect& t : toasts)
                EXPECT_FALSE(t.x < card.xMax() && card.x < t.xMax() && t.y < card.yMax() &&
                             card.y < t.yMax())
                    << "a toast over card " << i;
        }
    }
    eng::Canvas::SetScreenSize(1280, 720);
    eng::Text* money = sm.MoneyTxt[0].get();
    EXPECT_EQ(money->text, std::to_string(Seeds::Balance()));
    const float width = money->GetComponent<eng::RectTransform>()->sizeDelta.x;
    const float size = static_cast<float>(money->fontSize);
    // The text is measured once with the label's width as its limit and once without a limit.
    // Equal heights mean that the limit caused no line break.
    EXPECT_EQ(eng::MeasureText(money->text, size, money->bold, width).y,
              eng::MeasureText(money->text, size, money->bold).y)
        << "on one line";
    EXPECT_EQ(Label(sm.UpgradeTxt[1]), "MAX");
    EXPECT_EQ(sm.UpgradeTxt[1]->GetComponent<eng::RectTransform>()->anchoredPosition,
              (eng::Vec2{0, 0}));
    EXPECT_NE(sm.UpgradeTxt[2]->GetComponent<eng::RectTransform>()->anchoredPosition,
              (eng::Vec2{0, 0}))
        << "a price stands beside its seed";
}

}  // namespace
