#pragma once
// The lobby's stat upgrades: the seed balance, the four stat levels with the value each
// gives in play and the price of the next level, and buying a level. Levels are stored
// under "STAT2{0}", where the play scene reads them at its start.
//
// Only one lives at a time: it survives the scene change out of the lobby, and the next
// lobby's stat manager removes it. Its labels belong to the lobby, so it holds them by Ref
// and leaves alone whatever has gone.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class StatManager : public eng::Component {
  public:
    static constexpr int kStats = 4;

    static StatManager* SM;
    std::vector<eng::Ref<eng::Text>> MoneyTxt;
    std::array<int, kStats> statData{};
    std::array<eng::Ref<eng::Text>, kStats> UpgradeTxt;
    std::array<eng::Ref<eng::Text>, 3> MyStatTxt;
    std::array<eng::Ref<eng::Text>, kStats> PlusTxt;

    // The property MN: the balance this screen knows; setting it stores it and shows it.
    int MN() const { return MyMoney; }
    void SetMN(int v);

    void Start() override;
    void OnDestroy() override;

    void Setting();
    void Upgrade(int idx);
    // The price of going from level lv to lv + 1 of stat idx, or -1 when there is none.
    static int GUC(int idx, int lv);
    void MM(int amt);

  private:
    int MyMoney = 0;
};
