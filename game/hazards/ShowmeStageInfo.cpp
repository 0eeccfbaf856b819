/*
 * Runs the banner from one activation to the next. OnEnable picks the words by the static MyCode
 * and starts DoSth, which eases the panel to ShownPos, waits, and eases it back to OriginalPos.
 * MyCode must be set before the object is activated, since it is read only then.
 */
#include "game/hazards/ShowmeStageInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

int ShowmeStageInfo::MyCode = 0;

static eng::ResetHook hook([] { ShowmeStageInfo::MyCode = 0; });

namespace {

constexpr int kSlideFrames = 30;
constexpr int kHoldFrames = 120;

void SlideTowards(eng::RectTransform* rt, eng::Vec3 to, float share) {
    eng::Vec2 from = rt->anchoredPosition;
    rt->anchoredPosition = from + (eng::Vec2{to.x, to.y} - from) * share;
}

}  // namespace

const char* ShowmeStageInfo::TextFor(int code) {
    switch (code) {
        case 0:
            return "WIND\n<size=20>STRONG WIND. CHECK WEATHER.";
        case 1:
            return "LASER\n<size=20>BE AWARE OF CAUTION MARK!";
        case 2:
            return "GUN FLOWER\n<size=20>AVOID BULLETS.";
        default:
            return nullptr;
    }
}

eng::Vec3 ShowmeStageInfo::ShownPos() const {
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    return canvas && canvas->laysOutUpright() ? UprightDesiredPos : DesiredPos;
}

void ShowmeStageInfo::OnEnable() {
    StartRoutine("DoSth", DoSth());
    if (const char* t = TextFor(MyCode); t && text) text->text = t;
}

eng::Routine ShowmeStageInfo::DoSth() {
    if (!tct) co_return;
    // Starts from the exact spot, as the last slide out stopped just short of it.
    tct->anchoredPosition = {OriginalPos.x, OriginalPos.y};
    const eng::Vec3 desired = ShownPos();
    for (int i = 0; i < kSlideFrames; ++i) {
        if (i > 0) co_await eng::NextFrame();
        SlideTowards(tct, desired, 0.12f);
    }
    for (int i = 0; i < kHoldFrames; ++i) co_await eng::NextFrame();
    for (int i = 0; i < kSlideFrames; ++i) {
        co_await eng::NextFrame();
        SlideTowards(tct, OriginalPos, 0.15f);
    }
    // Hidden again, so that the next trap round's activation slides it in anew.
    gameObject()->SetActive(false);
}
