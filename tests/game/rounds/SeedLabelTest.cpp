// The seed counters on the upgrade and result screens: never an icon without its number,
// and the number follows the balance whoever changes it.
#include "PlaySceneTest.h"
#include "engine/ui/Text.h"
#include "game/rounds/Seeds.h"

namespace {

class SeedLabelTest : public PlaySceneTest {};

TEST_F(SeedLabelTest, ACounterShowsTheBalanceWhenItOpensAndFollowsIt) {
    Seeds::SetBalance(57);
    GameManager& gm = Open();
    Step();
    for (eng::GameObject* screen : {gm.WUUIObject, gm.ResultUI}) {
        eng::Text* label = screen == gm.ResultUI ? gm.Mygoldtxt2 : gm.Mygoldtxt;
        SCOPED_TRACE(screen->name);
        screen->SetActive(true);
        EXPECT_EQ(label->text, "57");
        Seeds::Add(-7);  // spent by something that does not touch the label
        Step();
        EXPECT_EQ(label->text, "50");
        Seeds::SetBalance(57);
        screen->SetActive(false);
    }
}

}  // namespace
