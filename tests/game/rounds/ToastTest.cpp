// Toasts: one object per message, at once, animating in real time and leaving by itself.
#include <vector>

#include "PlaySceneTest.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ToastMessageManager.h"

namespace {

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

TEST_F(ToastTest, TheToastPopperResetsTheTimeScale) {
    eng::Time::timeScale = 0;
    Open();
    EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(ToastTest, IdenticalToastsInOneFrameLieOnTopOfEachOther) {
    Open();
    for (eng::GameObject* t : Toasts()) eng::Destroy(t);
    ToastMessageManager::SendToastMessage("Not enough gold.");
    ToastMessageManager::SendToastMessage("Not enough gold.");
    auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(TextOf(toasts[0]), "Not enough gold.");
    EXPECT_EQ(TextOf(toasts[1]), "Not enough gold.");
    Step();
    auto* a = toasts[0]->GetComponent<eng::RectTransform>();
    auto* b = toasts[1]->GetComponent<eng::RectTransform>();
    EXPECT_EQ(a->anchoredPosition, b->anchoredPosition);
}

TEST_F(ToastTest, AToastWhileTheGameIsHeldShowsRisesAndLeaves) {
    Open();
    for (eng::GameObject* t : Toasts()) eng::Destroy(t);
    eng::Time::timeScale = 0;
    ToastMessageManager::SendToastMessage("Reloading.");
    ASSERT_EQ(Toasts().size(), 1u);
    eng::GameObject* toast = Toasts()[0];
    Step();
    float start = toast->GetComponent<eng::RectTransform>()->anchoredPosition.y;
    Step(60);
    auto* label = toast->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
    EXPECT_GT(toast->GetComponent<eng::RectTransform>()->anchoredPosition.y, start);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    Step(60);
    EXPECT_EQ(Toasts().size(), 1u);
    Step(15);
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
