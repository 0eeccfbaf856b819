#pragma once
// The upgrade screen after rounds 14, 34, 54, 74 and 94: both slots' weapons as cards, in
// two views. The upgrade view raises a weapon's rank (C to B for 30 seeds, B to A for
// 100); the reroll view draws a new option (20 seeds). Its continue button loads the next
// round.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class WeaponUpgradeUI : public eng::Component {
  public:
    static constexpr int UpgradePriceC = 30;
    static constexpr int UpgradePriceB = 100;
    static constexpr int RerollPrice = 20;

    static WeaponUpgradeUI* WPUI;
    std::array<eng::Image*, 4>
        CardImage{};  // slots 0, 1 in the upgrade view; 0, 1 in the reroll view
    std::vector<eng::SpriteRef> CardImagePool;  // 24 weapon cards, kind x 3 + rank
    std::vector<eng::SpriteRef> PerkImagePool;
    std::array<eng::Text*, 2> UpgradeCostTxt{};
    std::array<eng::Text*, 2> RerollCostTxt{};
    std::array<eng::Text*, 4> OptionTxt{};
    std::array<eng::GameObject*, 4> TurnOnOffables{};  // 0, 1: upgrade view; 2, 3: reroll view
    eng::Text* MyGoldTXT = nullptr;
    eng::Text* MyGoldTXT2 = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Each time the screen opens: play goes on behind it with the character at the centre,
    // the finished round's traps go, and the upgrade view shows.
    void OnEnable() override;
    // Seeds a kill pays after it opened the screen still show.
    void LateUpdate() override { UpdateTxt(); }

    void OpenWeaponUpgrade();
    void OpenOptionReroll();
    void WeaponUpgrade(int idx);
    void WeaponOptionReset(int idx);
    void DisableMe();
    void UpdateTxt();

    void Setting(int type);
    eng::Routine CardRotation(int a);
};
