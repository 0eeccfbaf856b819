#pragma once
// The pick screen: three cards between rounds, weapons (after rounds 9, 29, 49, 69, 89) or
// perks (after a boss round won by a monster's death). Taking a card or passing loads the
// next round.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class Weaponandperkget : public eng::Component {
  public:
    static Weaponandperkget* WPG;
    std::array<eng::Image*, 3> CardImage{};
    std::vector<eng::SpriteRef> CardImagePool;  // 24 weapon cards, kind x 3 + rank
    std::vector<eng::SpriteRef> PerkI;          // perk pictures by perk id
    std::array<eng::Text*, 3> OptionTxt{};
    std::vector<int> SelectableWeapons;
    std::vector<int> SelectableWeaponOptions;
    std::vector<int> SelectablePerks;
    eng::Text* TitleTxt = nullptr;  // names what the cards offer

  private:
    bool isATK = false;

  public:
    void Awake() override;
    void OnDestroy() override;
    // Each time the screen opens: hold the game, the character to the centre, the cards
    // turn in, the finished round's traps go.
    void OnEnable() override;

    void SettingATK();
    void SettingPerk();
    // The cards offer weapons (else perks).
    bool offersWeapons() const { return isATK; }
    void GetItem(int idx);
    void Pass();

    // Three different uniform ints from 0 to range - 1, in the order drawn. The second
    // argument is not used.
    static std::vector<int> PickNUnique(int range, int amt);

  private:
    void Close();
};
