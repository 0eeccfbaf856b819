// The stage-info banner: a small amber-striped plate that drops in at the top right, left
// of the pause button, and names the round's trap. Up there it covers neither the floor
// (whose rim is far below that corner) nor a button of either hand's layout. Upright, it
// drops lower, under the HUD's rows.
#include "content/hazards/HazardArt.h"
#include "content/hazards/HazardContent.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hazards/ShowmeStageInfo.h"

namespace content {

namespace {
constexpr eng::Vec2 kPanelSize = hazardart::kStageInfoSize;
constexpr float kRightMargin = 126;  // the pause button and a gap
constexpr float kTopMargin = 8;
constexpr float kUprightTop = 218;
}  // namespace

void BuildStageInfoBanner(eng::GameObject& slot) {
    eng::GameObject* panel = slot.scene()->Create("StageInfoPanel", slot.transform());
    auto* rt = panel->AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = kPanelSize;
    auto* plate = panel->AddComponent<eng::Image>();
    plate->sprite = hazardart::StageInfoPanel();
    plate->raycastTarget = false;

    eng::GameObject* label = slot.scene()->Create("StageInfoText", panel->transform());
    auto* lrt = label->AddComponent<eng::RectTransform>();
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 1};
    lrt->sizeDelta = {-54, -4};
    lrt->anchoredPosition = {19, 0};
    auto* text = label->AddComponent<eng::Text>();
    text->fontSize = 26;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleLeft;
    text->lineSpacing = 0.9f;
    text->color = eng::Color::RGB(0xffd060);
    text->effect = eng::Text::Effect::Outline;
    text->effectColor = eng::Color(0, 0, 0, 0.8f);
    text->effectDistance = {2, -2};

    auto* info = slot.AddComponent<ShowmeStageInfo>();
    info->tct = rt;
    info->text = text;
    info->DesiredPos = {-kRightMargin, -kTopMargin, 0};
    // Upright, there is no room beside the pause button: it drops in under the rows of
    // hearts and the weapon's plate, above the floor.
    info->UprightDesiredPos = {-kRightMargin, -kUprightTop, 0};
    info->OriginalPos = {-kRightMargin, kPanelSize.y + 24, 0};
    rt->anchoredPosition = {info->OriginalPos.x, info->OriginalPos.y};
}

}  // namespace content
