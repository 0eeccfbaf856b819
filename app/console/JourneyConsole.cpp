// The console's side of the journey through the scenes: the title, lobby, continue dialog,
// stat upgrade and intro buttons; a cleared run for the credits; the continue dialog's
// state and the background load's progress in the dump.
#include <string>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/screens/gotosetting.h"

namespace console {

namespace {

bool DialogShown() {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene) return false;
    for (auto& o : scene->objects())
        if (!o->isDestroyed() && o->name == "CheckBox" && o->activeInHierarchy()) return true;
    return false;
}

// Test set-up: a run that counts as cleared, as when the final boss has fallen.
Parsed SetIsEnding(const std::string&, const std::string& value) {
    if (value != "true" && value != "false" && value != "1" && value != "0")
        return Parsed::Refuse("isEnding must be true or false");
    return Parsed::Run([ending = value == "true" || value == "1"] {
        gotosetting::isEnding = ending;
        return Reply::Ok();
    });
}

void Dump(Json& root, const DumpSections& wanted) {
    if (wanted.Wants("screens") && eng::SceneManager::activeSceneName() == "Setting")
        MergeSection(root, "screens", {{"CheckBox", DialogShown()}}, dump_order::kScreens);
    if (!wanted.Wants("loading")) return;
    if (auto progress = eng::SceneManager::loadingProgress())
        root["loading"] = ConsoleNumber(*progress);
}

ConsoleRegistration journey([] {
    RegisterButton("title", [] { return FindActiveButton("TitleButton"); });
    RegisterButton("start", [] { return FindActiveButton("StartButton"); });
    RegisterButton("yes", [] { return FindActiveButton("YesButton"); });
    RegisterButton("no", [] { return FindActiveButton("NoButton"); });
    for (int i = 0; i < 4; ++i) {
        const std::string object = "StatButton" + std::to_string(i);
        RegisterButton("stat" + std::to_string(i), [object] { return FindActiveButton(object); });
    }
    RegisterButton("intro", [] { return FindActiveButton("IntroStart"); });
    RegisterButton("skip", [] { return FindActiveButton("IntroSkip"); });
    RegisterSetKey("isEnding", SetIsEnding);
    RegisterDump(Dump);
});

}  // namespace

}  // namespace console
