// The console's screens between and around the rounds: the buttons of the pick, upgrade,
// result, pause and force-quit screens and the HUD's pause and swap buttons; `kill mobs`;
// and the dump fields of those screens and their card texts.
#include <string>
#include <vector>

#include "app/console/ConsoleRegistry.h"
#include "app/console/DumpOrder.h"
#include "app/console/KillCommand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/monsters/Mob.h"
#include "game/rounds/GameManager.h"
#include "game/screens/ContinueUI.h"
#include "game/screens/SaveButtonLabel.h"
#include "game/screens/gotosetting.h"
#include "game/weapons/WeaponUpgradeUI.h"
#include "game/weapons/Weaponandperkget.h"

namespace console {

namespace {

// The shown, interactable button named `objectName` that a tap at its centre reaches; of
// several (the exit buttons of the pause and force-quit panels), the one on top.
eng::GameObject* TopButton(const std::string& objectName) {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene) return nullptr;
    eng::GameObject* first = nullptr;
    for (auto& o : scene->objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy() || o->name != objectName) continue;
        auto* b = o->GetComponent<eng::Button>();
        auto* rect = o->GetComponent<eng::RectTransform>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable || !rect) continue;
        if (eng::FindPointerHandler(eng::UIRaycast(rect->CanvasCenter())) == o.get())
            return o.get();
        if (!first) first = o.get();
    }
    return first;
}

// Every living monster dies as when its health runs out: its seeds, its kill and, for
// the round's last, what the round leads to. A big jelly's parts are not in the list:
// they are new monsters, for the next `kill mobs`.
Reply KillMobs() {
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!scene || !GameManager::GM) return Reply::Error("no game manager: open PlayScene first");
    std::vector<eng::Ref<eng::GameObject>> living;
    for (Mob* mob : scene->FindObjectsOfType<Mob>())
        if (!mob->inspect().isDead) living.emplace_back(mob->gameObject());
    for (auto& ref : living) {
        if (!ref) continue;
        Mob* mob = ref->GetComponent<Mob>();
        if (!mob || mob->inspect().isDead) continue;
        mob->HP = 0;
        mob->RefreshHPBar(false);
    }
    return Reply::Ok();
}

bool Shown(const eng::GameObject* go) {
    return go && go->activeSelf();
}

Json Texts(const std::vector<eng::Text*>& labels) {
    Json out = Json::array();
    for (const eng::Text* t : labels) out.push_back(t ? t->text : std::string());
    return out;
}

void Dump(Json& root, const DumpSections& wanted) {
    GameManager* gm = GameManager::GM;
    eng::Scene* scene = eng::Runtime::activeScene();
    if (!gm || !scene) return;
    auto* offer = gm->ResultUI ? gm->ResultUI->GetComponent<ContinueUI>() : nullptr;
    if (wanted.Wants("screens")) {
        Json screens = Json::object();
        screens["CashObj"] = offer && Shown(offer->CashObj);
        eng::GameObject* pause = scene->Find("PausePanel");
        screens["Pause"] = pause != nullptr;
        MergeSection(root, "screens", std::move(screens), dump_order::kScreens);
    }
    if (!wanted.Wants("texts")) return;

    Json texts = Json::object();
    if (gm->WPG) {
        texts["cards"] = Texts({gm->WPG->OptionTxt.begin(), gm->WPG->OptionTxt.end()});
    }
    if (gm->WUUI) {
        WeaponUpgradeUI& u = *gm->WUUI;
        texts["upgradeCards"] = Texts({u.OptionTxt.begin(), u.OptionTxt.end()});
        texts["upgradeCosts"] = Texts({u.UpgradeCostTxt.begin(), u.UpgradeCostTxt.end()});
        texts["rerollCosts"] = Texts({u.RerollCostTxt.begin(), u.RerollCostTxt.end()});
    }
    if (offer && offer->seedtext) texts["seedtext"] = offer->seedtext->text;
    if (auto* result = gm->ResultUI ? gm->ResultUI->GetComponent<gotosetting>() : nullptr) {
        texts["Stage"] = result->Stage ? result->Stage->text : std::string();
        texts["Seed"] = result->Seed ? result->Seed->text : std::string();
    }
    eng::GameObject* pause = scene->Find("PausePanel");
    if (pause && pause->activeInHierarchy()) {
        if (auto* save = pause->GetComponentInChildren<SaveButtonLabel>(); save && save->label)
            texts["save"] = save->label->text;
    }
    MergeSection(root, "texts", std::move(texts), dump_order::kTexts);
}

ConsoleRegistration screens([] {
    RegisterKillTarget("mobs", KillMobs);
    RegisterDump(Dump);
    struct Binding {
        const char* button;
        const char* object;
    };
    for (Binding b : {Binding{"pick0", "Pick0"},
                      {"pick1", "Pick1"},
                      {"pick2", "Pick2"},
                      {"pass", "Pass"},
                      {"upgradeview", "UpgradeView"},
                      {"rerollview", "RerollView"},
                      {"upgrade0", "Upgrade0"},
                      {"upgrade1", "Upgrade1"},
                      {"reroll0", "Reroll0"},
                      {"reroll1", "Reroll1"},
                      {"upgradedone", "UpgradeDone"},
                      {"continue", "Continue"},
                      {"result", "Result"},
                      {"pause", "PauseButton"},
                      {"resume", "Resume"},
                      {"save", "Save"},
                      {"exit", "Exit"},
                      {"back", "Back"},
                      {"swap", "SwapButton"}}) {
        std::string object = b.object;
        RegisterButton(b.button, [object] { return TopButton(object); });
    }
});

}  // namespace

}  // namespace console
