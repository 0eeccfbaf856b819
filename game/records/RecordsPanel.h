#pragma once
// The lobby's records panel: what the player has done over every run, filled from the
// book each time it opens. The layout (content) hands it the labels to fill.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "game/records/RecordsBook.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace records {

class RecordsPanel : public eng::Component {
  public:
    // Runs started, best round, clears, fastest clear, seeds earned, time played.
    std::array<eng::Text*, 6> figures{};
    std::array<eng::Text*, kMonsterKinds> monsterCounts{};
    std::array<eng::Text*, kBossCodes> bossCounts{};  // by boss code; null where none
    struct DeathRow {
        eng::GameObject* row = nullptr;
        eng::Image* picture = nullptr;
        eng::Text* words = nullptr;
        eng::Text* count = nullptr;
    };
    std::vector<DeathRow> deathRows;  // the commonest causes first
    eng::Text* days = nullptr;        // the days played with their best round
    // The picture of a monster kind or a boss code, for a death row.
    std::function<eng::SpriteRef(int thrower, bool boss)> throwerPicture;

    void OnEnable() override;

  private:
    void FillDeaths(const RecordsBook& book);
    void FillDays(const RecordsBook& book);
};

}  // namespace records
