#pragma once
// The title, lobby, play and credits scenes as the game builds them, with a data directory
// of their own per test: preferences, the saved game, the toasts sent.
#include <filesystem>
#include <string>

#include "ContentTest.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/frame/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/stageSaver.h"
#include "game/screens/ToastMessageManager.h"

class JourneyScene : public testing_support::ContentTest {
  protected:
    // Opens a scene at once and runs its first frame.
    void Enter(const std::string& name) {
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(name));
        eng::Engine::Frame(1.0 / 60.0);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::Frame(1.0 / 60.0);
    }
    // An active object by name in the active scene, or null.
    eng::GameObject* Find(const std::string& name) {
        for (auto& o : scene().objects())
            if (!o->isDestroyed() && o->activeInHierarchy() && o->name == name) return o.get();
        return nullptr;
    }
    // A finger's tap on the button's centre; false when it is not on screen.
    bool Tap(const std::string& name) {
        eng::GameObject* button = Find(name);
        return button && eng::UITapCentre(scene(), *button, 77);
    }
    // A saved game of a run at round `round`, as a save and quit writes it.
    static void WriteSave(int round) {
        std::string json = R"({"Tr":[],"Wd0_0":1,"Wd0_1":-1,"Wd1_0":-1,"Wd1_1":-1,)"
                           R"("savedlevel":0,"Sn":)" +
                           std::to_string(round) + R"(,"Hp":3,"Sd":2,"Re":0})";
        eng::Files::WriteAllText(RoundKeys::SaveFilePath(),
                                 stageSaver::Bhappy(json, RoundKeys::SaveFileValue));
    }
};
