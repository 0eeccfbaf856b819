// The stage-info banner: an amber-striped plate that slides in from the left edge, under
// the round banner, and names the round's trap.
#include "content/hazards/HazardArt.h"
#include "content/hazards/HazardContent.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hazards/ShowmeStageInfo.h"

namespace content {

namespace {
// Same size as the w and h of the StageInfoPanel picture, so the plate is shown unstretched.
// Change them together.
constexpr eng::Vec2 kPanelSize{560, 128};
}  // namespace

void BuildStageInfoBanner(eng::GameObject& slot) {
    eng::GameObject* panel = slot.scene()->Create("StageInfoPanel", slot.transform());
    auto* rt = panel->AddComponent<eng::RectTransform>();
    // Both anchors and the pivot sit at the left edge, middle height, so anchoredPosition runs
    // from the slot's left edge to the panel's left edge.
    rt->anchorMin = rt->anchorMax = {0, 0.5f};
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = kPanelSize;
    auto* plate = panel->AddComponent<eng::Image>();
    plate->sprite = hazardart::StageInfoPanel();
    plate->raycastTarget = false;

    eng::GameObject* label = slot.scene()->Create("StageInfoText", panel->transform());
    auto* lrt = label->AddComponent<eng::RectTransform>();
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 1};
    // With stretched anchors this is an inset: the label is 560 - 84 = 476 wide and 128 - 16 = 112
    // high. The shift of 30 keeps it clear of the stripes.
    lrt->sizeDelta = {-84, -16};
    lrt->anchoredPosition = {30, 0};
    auto* text = label->AddComponent<eng::Text>();
    text->fontSize = 46;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleLeft;
    text->lineSpacing = 0.95f;
    text->color = eng::Color::RGB(0xffd060);
    text->effect = eng::Text::Effect::Outline;
    text->effectColor = eng::Color(0, 0, 0, 0.8f);
    text->effectDistance = {2, -2};

    auto* info = slot.AddComponent<ShowmeStageInfo>();
    info->tct = rt;
    info->text = text;
    info->DesiredPos = {24, 40, 0};
    // At x = -560 - 40 = -600 the panel's right edge is 40 left of the slot, out of sight.
    info->OriginalPos = {-kPanelSize.x - 40, 40, 0};
    rt->anchoredPosition = {info->OriginalPos.x, info->OriginalPos.y};
}

}  // namespace content
