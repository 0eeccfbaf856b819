// Toasts: one object per message, at once, animating in real time and leaving by itself;
// a repeat refreshes the one showing, different ones stack, and a scene change keeps them.
#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "engine/core/Time.h"
#include "engine/storage/StorageNotices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ToastMessageManager.h"

namespace {

// Follows toasts through the children of ToastMessageManager's transform, where each message is
// one object with its label as first child. The tests send a message, step frames and look at
// which children remain, where they lie and what they say. Opening a scene can leave toasts of its
// own, so tests that count them destroy those first.
class ToastTest : public PlaySceneTest {
  protected:
    std::vector<eng::GameObject*> Toasts() {
        std::vector<eng::GameObject*> out;
        for (eng::Transform* t : ToastMessageManager::TMM->transform()->children())
            if (!t->gameObject()->isDestroyed()) out.push_back(t->gameObject());
        return out;
    }
    static std::string TextOf(eng::GameObject* toast) {
        return toast->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text;
    }
};

// In the window nothing takes the record of sent toasts: it keeps the latest, not all.
TEST_F(ToastTest, TheRecordOfSentToastsKeepsTheLatestWhenNobodyReadsIt) {
    Open();
    ToastMessageManager::TakeSent();
    for (int i = 0; i < 5000; ++i) ToastMessageManager::SendToastMessage(std::to_string(i));
    std::vector<std::string> sent = ToastMessageManager::TakeSent();
    ASSERT_EQ(sent.size(), 4096u);
    EXPECT_EQ(sent.front(), "904");
    EXPECT_EQ(sent.back(), "4999");
    EXPECT_TRUE(ToastMessageManager::TakeSent().empty());
}

// The scale is set to 0 before the scene opens, so a 1 afterwards can come only from the opening.
TEST_F(ToastTest, TheToastPopperResetsTheTimeScale) {
    eng::Time::timeScale = 0;
    Open();
    EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(ToastTest, ARepeatIsRefreshedInPlaceAndTwoDifferentToastsAreBothRead) {
    Open();
    for (eng::GameObject* t : Toasts()) eng::Destroy(t);
    Step();
    ToastMessageManager::SendToastMessage("Not Enough Stamina.");
    ToastMessageManager::SendToastMessage("Not Enough Stamina.");
    // Checked without a Step between: the second call must find the first toast at once.
    ASSERT_EQ(Toasts().size(), 1u) << "one pill, not a doubled copy";
    eng::GameObject* first = Toasts()[0];
    Step(60);
    ToastMessageManager::SendToastMessage("Not Enough Stamina.");
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], first);
    // A toast lasts about 120 frames. This one is 150 frames old but 90 past its refresh, so it
    // would be gone had the repeat not restarted its time.
    Step(90);  // 2.5 s after it first came: only the refresh keeps it
    ASSERT_EQ(Toasts().size(), 1u);

    ToastMessageManager::SendToastMessage("Reloading.");
    Step(5);
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(TextOf(toasts[1]), "Reloading.");
    eng::Rect a = toasts[0]->GetComponent<eng::RectTransform>()->CanvasRect();
    eng::Rect b = toasts[1]->GetComponent<eng::RectTransform>()->CanvasRect();
    // Canvas y grows downwards here, so the second's top edge must be at or past the first's
    // bottom edge.
    EXPECT_GE(b.y, a.y + a.height) << "the second toast lies under the first, not on it";
}

TEST_F(ToastTest, AToastWhileTheGameIsHeldShowsAndLeaves) {
    Open();
    for (eng::GameObject* t : Toasts()) eng::Destroy(t);
    eng::Time::timeScale = 0;
    ToastMessageManager::SendToastMessage("Reloading.");
    ASSERT_EQ(Toasts().size(), 1u);
    eng::GameObject* toast = Toasts()[0];
    Step(60);
    auto* label = toast->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
    EXPECT_FLOAT_EQ(label->color.a, 1);
    // Frame 110 still shows the toast and frame 120 does not, which puts its life at about 2 s of
    // real time.
    Step(50);
    EXPECT_EQ(Toasts().size(), 1u);
    Step(10);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, AToastSentJustBeforeTheSceneChangesIsShownByTheNextScene) {
    struct Case {
        const char* when;
        int framesBeforeChange;
        bool shown;
    } const cases[] = {
        {"in the frame of the change", 0, true},
        {"in the frame before", 1, true},
        {"half a second before", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Open();
        Step();
        ToastMessageManager::SendToastMessage("Stage data is damaged.");
        Step(c.framesBeforeChange);
        eng::SceneManager::LoadSceneNow("PlayScene");
        Step();
        // Counted rather than found, so a message shown twice in the new scene fails too. The one
        // sent 30 frames earlier has been seen and must not come again.
        int shown = 0;
        for (eng::GameObject* t : Toasts()) shown += TextOf(t) == "Stage data is damaged.";
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        // 200 frames outlast a toast's 2 s, so nothing is carried into the next case.
        Step(200);
    }
}

}  // namespace

namespace {

// A write that fails while a round is on (the writer's thread posts it) is told in that
// scene, not only when the next one opens.
TEST_F(ToastTest, AStorageNoticePostedMidSceneIsToldThere) {
    Open();
    Step();
    ToastMessageManager::TakeSent();
    eng::StorageNotices::Post(eng::StorageNotice::PrefsNotKept);
    Step();
    EXPECT_EQ(ToastMessageManager::TakeSent(), std::vector<std::string>{"Progress not kept yet."});
    Step();
    EXPECT_TRUE(ToastMessageManager::TakeSent().empty());
}

}  // namespace
