// The end of a run as the result screen frames it: a game over leads back to the lobby
// with the continue offer, a clear to the credits without it; Enter takes its button.
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/player/MoveCharacter.h"
#include "game/screens/gotosetting.h"
#include "tests/game/rounds/PlaySceneTest.h"

namespace {

class ClearPath : public PlaySceneTest {
  protected:
    eng::Text* Label(const std::string& object) {
        eng::GameObject* go = scene().Find(object);
        if (!go) return nullptr;
        if (auto* text = go->GetComponent<eng::Text>()) return text;
        return go->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>();
    }
};

TEST_F(ClearPath, TheResultScreenFramesAGameOverOrAClear) {
    struct Case {
        bool cleared;
        const char* title;  // nullptr: none shows
        const char* stage;
        const char* button;
        const char* next;
    };
    for (Case c : {Case{false, "GAME OVER", "37", "LOBBY", "Setting"},
                   Case{true, nullptr, "CLEAR", "CREDITS", "Ending"}}) {
        SCOPED_TRACE(c.next);
        GameManager& gm = Play();
        Step();
        gm.StageNum = 37;
        gotosetting::isEnding = c.cleared;
        gm.ResultUI->SetActive(true);
        Step(61);  // its buttons wait a second
        eng::Text* title = Label("Title");
        if (c.title)
            EXPECT_EQ(title ? title->text : "", c.title);
        else
            EXPECT_EQ(title, nullptr) << "CLEAR in the round's place says it once";
        EXPECT_EQ(Label("Stage")->text, c.stage);
        EXPECT_EQ(Label("Result")->text, c.button);
        EXPECT_EQ(scene().Find("Continue") != nullptr, !c.cleared)
            << "a clear offers no continue: its last round has no bosses left";
        // Keys are read at the start of an engine frame.
        eng::Input::SetKey("Return", true);
        eng::Engine::Frame(1.0 / 60.0);
        eng::Input::SetKey("Return", false);
        eng::Engine::Frame(1.0 / 60.0);
        EXPECT_EQ(eng::SceneManager::activeSceneName(), c.next);
    }
}

}  // namespace
