/*
 * Whenever it is enabled, fills in the text for MyCode and moves a rectangle from its hidden to
 * its shown position and back, about 180 frames in all.
 */
#include "game/weapons/ShowMeWeaponinfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/weapons/WeaponCards.h"

int ShowMeWeaponinfo::MyCode = 0;

static eng::ResetHook hook([] { ShowMeWeaponinfo::MyCode = 0; });

eng::Vec3 ShowMeWeaponinfo::ShownPos() const {
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    return canvas && canvas->laysOutUpright() ? UprightDesiredPos : DesiredPos;
}

void ShowMeWeaponinfo::OnEnable() {
    StartRoutine("DoSth", DoSth());
    // The rank is dropped, so code 23 shows the text of kind 3. A kind without a text leaves the
    // label as it was.
    std::string_view info = WeaponInfoText(MyCode % 10);
    if (text && !info.empty()) text->text = std::string(info);
}

eng::Routine ShowMeWeaponinfo::DoSth() {
    // A UI rectangle's local position is its anchored position.
    tct->anchoredPosition = {OriginalPos.x, OriginalPos.y};
    // Read once, so a canvas that changes its layout while the banner is out does not move the
    // target.
    const eng::Vec3 desired = ShownPos();
    eng::Vec2 shown{desired.x, desired.y};
    eng::Vec2 hidden{OriginalPos.x, OriginalPos.y};
    // Steps are counted in frames; the first lands in the frame of activation.
    for (int i = 0; i < 30; ++i) {
        // Each frame covers 12% of the distance left, so after 30 frames about 2% (0.88^30)
        // remains and the banner rests just short of its target.
        tct->anchoredPosition += (shown - tct->anchoredPosition) * 0.12f;
        co_await eng::NextFrame();
    }
    for (int i = 0; i < 120; ++i) co_await eng::NextFrame();
    for (int i = 0; i < 30; ++i) {
        // Here under 1% (0.85^30) remains; the next run begins by setting the exact hidden
        // position.
        tct->anchoredPosition += (hidden - tct->anchoredPosition) * 0.15f;
        co_await eng::NextFrame();
    }
}
