/*
 * Each frame, writes the weapons in hand as rich text while the pick screen offers weapons,
 * reading the slots afresh so that the text follows a change to them.
 */
#include "game/weapons/InHandPanel.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rounds/GameManager.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/Weaponandperkget.h"

namespace {

constexpr std::array<const char*, 3> kRankLetter{"C", "B", "A"};

std::string WeaponName(int code) {
    const std::string_view info = WeaponInfoText(code % 10);
    return std::string(info.substr(0, info.find('\n')));
}

}  // namespace

void InHandPanel::LateUpdate() {
    const bool weapons = pick && pick->offersWeapons();
    if (plate) plate->SetActive(weapons);
    if (text && weapons) text->text = Lines();
}

std::string InHandPanel::Lines() {
    std::string out = "<color=#B9C0E0>IN HAND</color>";
    const GameManager* gm = GameManager::GM;
    if (!gm) return out;
    for (const WeaponData& slot : gm->MyWeapon) {
        const int code = slot.weaponID;
        // The sign test is needed beside the rank test: -1 / 10 is 0 in C++, so an empty slot
        // would pass as rank C. A rank above 2 would index past kRankLetter.
        if (code < 0 || code / 10 > 2) continue;
        std::string card = CardText(code, slot.weaponOption);
        // An option's line begins with a line break; turned into a space, it stays on the card's
        // line.
        std::replace(card.begin(), card.end(), '\n', ' ');
        out += "\n<color=#FFF3C4>" + WeaponName(code) + "</color>  <size=20>WEAPON RANK " +
               kRankLetter[static_cast<size_t>(code / 10)] + "</size>\n<size=20>" + card +
               "</size>";
    }
    return out;
}
