/*
 * Loads the stat levels and the seed balance, shows them with their prices, and sells levels.
 * Start fills statData and the balance first, because Setting both stores the levels and redraws
 * the labels from statData. Upgrade asks GUC for the price, compares it with MN, then goes through
 * SetMN and Setting so that memory, preferences and labels move together.
 */
#include "game/screens/StatManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/Seeds.h"
#include "game/rounds/StatLevels.h"
#include "game/screens/ToastMessageManager.h"

StatManager* StatManager::SM = nullptr;

static eng::ResetHook hook([] { StatManager::SM = nullptr; });

namespace {

// A label that is unset or has gone is skipped, which lets the manager keep working after the
// lobby's texts are destroyed.
void Show(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// "+{0}": built by appending, since g++ 12 at -O2 warns falsely on `"+" + std::string`.
std::string Plus(int level) {
    std::string text("+");
    text.append(std::to_string(level));
    return text;
}

}  // namespace

void StatManager::SetMN(int v) {
    Seeds::SetBalance(v);
    for (const auto& label : MoneyTxt) Show(label, std::to_string(v));
    MyMoney = v;
}

void StatManager::Start() {
    // The newer manager replaces the older one. OnDestroy clears SM only when it still points at
    // the object being destroyed, so removing the old manager cannot wipe the pointer set here.
    if (SM && SM != this) eng::Destroy(SM->gameObject());
    SM = this;
    // Read as play reads them: a level beyond what the lobby sells is taken at its maximum.
    for (int i = 0; i < kStats; ++i) statData[static_cast<size_t>(i)] = StatLevels::Read(i);
    // Writes the stored balance back unchanged; the point is to fill MyMoney and the money labels.
    SetMN(Seeds::Balance());
    Setting();
    eng::DontDestroyOnLoad(gameObject());
}

void StatManager::OnDestroy() {
    if (SM == this) SM = nullptr;
}

void StatManager::Setting() {
    for (int i = 0; i < kStats; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int level = statData[k];
        eng::Prefs::SetInt(RoundKeys::StatKey(i), level);
        Show(PlusTxt[k], Plus(level));
        const int price = GUC(i, level);
        // GUC's -1 means there is no further level, so it must not be printed as a price.
        Show(UpgradeTxt[k], price == -1 ? std::string("MAX") : std::to_string(price));
    }
    Show(MyStatTxt[0], std::to_string(statData[0] + 3));
    Show(MyStatTxt[1], std::to_string(statData[1] + 2));
    Show(MyStatTxt[2], std::to_string(statData[2] + 3));
}

void StatManager::Upgrade(int idx) {
    if (idx < 0 || idx >= kStats) {
        eng::Debug::LogError("오류");
        return;
    }
    const size_t k = static_cast<size_t>(idx);
    const int price = GUC(idx, statData[k]);
    if (price == -1) {
        ToastMessageManager::SendToastMessage("MAX");
    } else if (MN() < price) {
        ToastMessageManager::SendToastMessage("Not Enough Seed");
    } else {
        ToastMessageManager::SendToastMessage("Upgrade Completed");
        // The price and the level reach the file in one write: a crash between them must
        // neither give a free level nor eat the seeds.
        eng::Prefs::Batch together;
        // With 200 seeds and stat 0 at level 0, the price is 60: 140 seeds remain, the level
        // becomes 1 and Setting shows 250 as the next price.
        SetMN(MN() - price);
        statData[k] += 1;
        Setting();
    }
}

int StatManager::GUC(int idx, int lv) {
    static const std::vector<int> prices[kStats] = {
        {60, 250, 750}, {125, 500}, {75, 150, 350, 625, 1000}, {30, 75, 150, 350, 625}};
    if (idx < 0 || idx >= kStats || lv < 0) {
        eng::Debug::LogError("오류");
        return -1;
    }
    const std::vector<int>& row = prices[idx];
    // The row's length is the stat's highest level. Stat 1 has two prices: level 0 costs 125,
    // level 1 costs 500, and level 2 gives -1.
    return lv >= static_cast<int>(row.size()) ? -1 : row[static_cast<size_t>(lv)];
}

void StatManager::MM(int amt) {
    // Starts from the stored balance, not MyMoney, so seeds changed elsewhere since the last SetMN
    // are kept.
    SetMN(Seeds::Balance() + amt);
}
