// The saved-game record: the snapshot at save points and the start of a run.
#include "game/rounds/GD.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/common/Swap.h"
#include "game/common/gotosetting.h"
#include "game/player/MoveCharacter.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/stageSaver.h"
#include "game/weapons/WeaponCards.h"

namespace {

// The record in a saved-game text, or nullopt when the text is not one.
std::optional<GD> ReadSave(const std::string& text) {
    const std::string prefix = std::to_string(RoundKeys::SaveFileValue);
    if (text.size() < 2 || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string plain =
        stageSaver::Bhappy(std::string_view(text).substr(2), RoundKeys::SaveFileValue);
    return eng::ReadJson<GD>(std::string_view(plain).substr(2));
}

}  // namespace

void GD::SV(const GD& gd) {
    GameManager* gm = GameManager::GM;
    MoveCharacter* mc = MoveCharacter::MC;
    Tr = gm->MyTrait;
    Wd0_0 = gm->MyWeapon[0].weaponID;
    Wd0_1 = gm->MyWeapon[0].weaponOption;
    Wd1_0 = gm->MyWeapon[1].weaponID;
    Wd1_1 = gm->MyWeapon[1].weaponOption;
    Sn = gm->StageNum;
    Hp = mc->HP;
    Sd = mc->SP;
    Re = mc->Resurrection;
    GameManager::abc = stageSaver::Bhappy(eng::JsonText(gd), RoundKeys::SaveFileValue);
}

std::optional<GD> GD::ReadSaveFile() {
    auto text = eng::Files::ReadAllText(RoundKeys::SaveFilePath());
    return text ? ReadSave(*text) : std::nullopt;
}

void GD::KeepDamagedSaveAside() {
    const std::string path = RoundKeys::SaveFilePath();
    eng::Debug::LogError("saved game " + path + " cannot be read; kept as " + path +
                         ".bad, starting a new run");
    if (eng::Files::Copy(path, path + ".bad")) eng::Files::Delete(path);
}

void GD::LD() {
    const std::string path = RoundKeys::SaveFilePath();
    if (eng::Files::Exists(path) && eng::Prefs::GetBool(RoundKeys::IsContinueKey, false)) {
        if (auto record = ReadSaveFile()) {
            Continue(*record);
            eng::Files::Delete(path);
            return;
        }
        KeepDamagedSaveAside();
    }
    NewRun();
}

void GD::Continue(const GD& r) {
    GameManager* gm = GameManager::GM;
    MoveCharacter* mc = MoveCharacter::MC;
    Tr = r.Tr;
    Wd0_0 = r.Wd0_0;
    Wd0_1 = r.Wd0_1;
    Wd1_0 = r.Wd1_0;
    Wd1_1 = r.Wd1_1;
    Sn = r.Sn;
    Hp = r.Hp;
    Sd = r.Sd;
    Re = r.Re;
    gm->MyTrait = Tr;
    gm->MyWeapon[0].weaponID = Wd0_0;
    gm->MyWeapon[0].weaponOption = Wd0_1;
    gm->MyWeapon[1].weaponID = Wd1_0;
    gm->MyWeapon[1].weaponOption = Wd1_1;
    mc->HP = Hp;
    mc->SP = Sd;
    mc->Resurrection = Re;
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
    gm->StageNum = Sn;
    eng::Prefs::SetInt(RoundKeys::SaveLevelKey, Sn);
    // The flag follows the slot taken up, so that the first swap goes to the other one.
    Swap::isZero = Wd0_0 != -1;
    mc->WeaponSetting(Swap::isZero ? Wd0_0 : Wd1_0);
}

void GD::NewRun() {
    GameManager* gm = GameManager::GM;
    gm->StartingScene->SetActive(true);
    gotosetting::SeedCnt = 0;
    gotosetting::isEnding = false;
    eng::Prefs::SetInt(RoundKeys::SaveLevelKey, 0);
    gm->StageNum = 1;
    int weapon = eng::Random::Int(0, 3);
    if (weapon == 3) weapon = 5;
    if (WeaponRange(weapon) == "Short-Range") {
        gm->MyWeapon[0] = WeaponData(weapon);
        gm->MyWeapon[1] = WeaponData(-1);
        Swap::isZero = true;
    } else {
        gm->MyWeapon[0] = WeaponData(-1);
        gm->MyWeapon[1] = WeaponData(weapon);
        Swap::isZero = false;
    }
    MoveCharacter::MC->WeaponSetting(weapon);
    Sn = 1;
}
