#pragma once
// The saved-game record: the run's perks, both weapon slots, the round and the player's
// state. Written (scrambled) to the one saved-game file at a save-and-quit.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/Json.h"

class GD {
  public:
    std::vector<int> Tr;
    int Wd0_0 = 0;
    int Wd0_1 = 0;
    int Wd1_0 = 0;
    int Wd1_1 = 0;
    int savedlevel = 0;
    int Sn = 1;
    int Hp = 0;
    int Sd = 0;
    int Re = 0;

    // Fills this record from the run and stores the snapshot of `gd` in GameManager::abc.
    void SV(const GD& gd);
    // Continues the saved run or sets up a new one. A saved game that cannot be read or
    // holds values play cannot reach is set aside (a .bad copy, Files::KeepBadCopy) and a
    // new run starts; the player hears of it through a StorageNotice.
    void LD();
    // The continued round has loaded: only now is the saved game's file deleted, so a
    // round that fails to load leaves the run to continue later.
    static void ContinuedRoundLoaded();

    // The record in a saved-game file's text, checked and clamped to its rows; nullopt
    // with the reason when the text holds no playable run.
    static std::optional<GD> ReadSaveText(const std::string& text, std::string& why);
    // Far beyond what any run reaches (a kill heals one point; perk picks come after four
    // boss rounds; each start of a run's scene adds a resurrection per perk that gives
    // one), and far enough below an int's limit that the run's additions cannot wrap.
    static constexpr int kMostHp = 100000;
    static constexpr int kMostResurrections = 1000;
    static constexpr size_t kMostPerks = 64;

    // Why this record names no playable run (a round 1-100, known weapons and options, a
    // weapon in at least one slot, known perks, HP, resurrections and perks within what a
    // run reaches), or empty when it does.
    std::string Problem() const;
    // HP at least 1 and the shield within its row of 20 pips (logged when changed).
    void ClampToRows();

    // The run in the saved-game file, checked as LD checks it; nullopt when there is no
    // file or it will not load, which is then dealt with as LD deals with it (a damaged file
    // set aside, an unreadable one left alone, the notice posted).
    static std::optional<GD> CheckSaveFile();

    bool operator==(const GD&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(eng::Field("Tr", &GD::Tr), eng::Field("Wd0_0", &GD::Wd0_0),
                               eng::Field("Wd0_1", &GD::Wd0_1), eng::Field("Wd1_0", &GD::Wd1_0),
                               eng::Field("Wd1_1", &GD::Wd1_1),
                               eng::Field("savedlevel", &GD::savedlevel), eng::Field("Sn", &GD::Sn),
                               eng::Field("Hp", &GD::Hp), eng::Field("Sd", &GD::Sd),
                               eng::Field("Re", &GD::Re));
    }

  private:
    void Continue(const GD& r);
    void NewRun();
};
