#include "game/boss/Boss.h"

#include "engine/core/ProgramState.h"
#include "engine/ui/Image.h"

int Boss::GasBombCnt = 0;
int Boss::bosscnt = 0;

static eng::ResetHook hook([] {
    Boss::GasBombCnt = 0;
    Boss::bosscnt = 0;
});

void Boss::Awake() {
    MAXHP = static_cast<float>(HP);
}

void Boss::RefreshHPBar() {
    // The image clamps the fill to 0..1.
    if (HPBar) HPBar->fillAmount = static_cast<float>(HP) / MAXHP;
}
