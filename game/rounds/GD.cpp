// The saved-game record: the snapshot at save points, checked when read back, and the
// start of a run.
#include "game/rounds/GD.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageNotices.h"
#include "game/player/MoveCharacter.h"
#include "game/records/DailyRun.h"
#include "game/records/Records.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/stageSaver.h"
#include "game/screens/Swap.h"
#include "game/screens/gotosetting.h"
#include "game/weapons/WeaponCards.h"
#include "game/weapons/WeaponTable.h"

namespace {

// The saved game's file while a continued run has not yet loaded its round.
std::string continuedFile;
eng::ResetHook hook([] { continuedFile.clear(); });

bool KnownWeapon(int code, int option) {
    return (code == -1 || WeaponRowFor(code)) && option >= -1 && option <= 12;
}

// A damaged save moves aside, so that nothing is lost, and the run starts anew.
void SetAside(const std::string& path, const std::string& why) {
    std::optional<std::string> kept = eng::Files::KeepBadCopy(path);
    if (kept) eng::Files::Delete(path);
    eng::Debug::LogError(
        "saved game " + path + " cannot be used (" + why + "); " +
        (kept ? "kept as " + *kept : std::string("no copy could be kept, so it is left as it is")) +
        "; starting a new run");
    eng::StorageNotices::Post(eng::StorageNotice::SaveDamaged);
}

}  // namespace

std::optional<GD> GD::ReadSaveText(const std::string& text, std::string& why) {
    const std::string prefix = std::to_string(RoundKeys::SaveFileValue);
    if (text.size() < 2 || text.compare(0, prefix.size(), prefix) != 0) {
        why = "it does not start with the save key";
        return std::nullopt;
    }
    std::string plain =
        stageSaver::Bhappy(std::string_view(text).substr(2), RoundKeys::SaveFileValue);
    auto json = eng::ParseJson(std::string_view(plain).substr(2));
    GD record;
    // The game writes every field; a missing or misspelt one is damage, not an old default.
    if (!json || !eng::HasEveryField<GD>(*json) || !eng::OnlyKnownFields<GD>(*json) ||
        !eng::FromJson(*json, record)) {
        why = "it is not a saved-game record";
        return std::nullopt;
    }
    why = record.Problem();
    if (!why.empty()) return std::nullopt;
    record.ClampToRows();
    return record;
}

void GD::ClampToRows() {
    // A snapshot taken in the frame the character fell holds HP 0 or less: continuing would
    // open the game-over screen at once. Health above its row is reachable (kills heal).
    const int hp = std::max(Hp, 1);
    const int sd = std::clamp(Sd, 0, 20);
    if (hp != Hp || sd != Sd)
        eng::Debug::LogWarning("saved game: HP " + std::to_string(Hp) + " and shield " +
                               std::to_string(Sd) + " taken as " + std::to_string(hp) + " and " +
                               std::to_string(sd));
    Hp = hp;
    Sd = sd;
}

std::string GD::Problem() const {
    if (Sn < 1 || Sn > 100) return "round " + std::to_string(Sn) + " is not 1 to 100";
    if (Hp > kMostHp) return "HP " + std::to_string(Hp) + " is more than any run reaches";
    if (Re < 0 || Re > kMostResurrections)
        return std::to_string(Re) + " resurrections is more than any run reaches";
    if (Tr.size() > kMostPerks)
        return std::to_string(Tr.size()) + " perks is more than any run picks";
    if (!KnownWeapon(Wd0_0, Wd0_1) || !KnownWeapon(Wd1_0, Wd1_1))
        return "a weapon slot holds an unknown weapon or option";
    if (Wd0_0 == -1 && Wd1_0 == -1) return "both weapon slots are empty";
    for (int perk : Tr)
        if (perk < 0 || perk > 12) return "perk " + std::to_string(perk) + " is unknown";
    return {};
}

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

std::optional<GD> GD::CheckSaveFile() {
    const std::string path = RoundKeys::SaveFilePath();
    // Read even what is no plain file (a folder in its place): the player hears that the
    // saved game cannot be used instead of meeting a new run without a word.
    eng::Files::ReadResult file = eng::Files::Read(path);
    if (file.status == eng::Files::ReadStatus::Missing) return std::nullopt;
    if (file.status == eng::Files::ReadStatus::Read) {
        std::string why;
        if (auto record = ReadSaveText(file.text, why)) return record;
        SetAside(path, why);
    } else if (file.status == eng::Files::ReadStatus::Link) {
        SetAside(path, "it is a link, which is not followed");
    } else {
        eng::Debug::LogError("saved game " + path +
                             " cannot be read; it is left as it is; starting a new run");
        eng::StorageNotices::Post(eng::StorageNotice::SaveUnreadable);
    }
    return std::nullopt;
}

void GD::LD() {
    continuedFile.clear();
    // The day's run never takes up the saved game.
    if (!daily::Active() && eng::Prefs::GetBool(RoundKeys::IsContinueKey, false)) {
        if (auto record = CheckSaveFile()) {
            Continue(*record);
            records::Records::RunContinued();
            continuedFile = RoundKeys::SaveFilePath();
            return;
        }
    }
    NewRun();
    records::Records::RunStarted();
}

void GD::ContinuedRoundLoaded() {
    if (continuedFile.empty()) return;
    eng::Files::Delete(continuedFile);
    continuedFile.clear();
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
