#pragma once
// The saved-game record: the run's perks, both weapon slots, the round and the player's
// state. Written (scrambled) to the one saved-game file at a save-and-quit.
#include <optional>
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
    // Continues the saved run (and deletes its file) or sets up a new one.
    void LD();

    // The run in the saved-game file; nullopt when there is no file or it cannot be read.
    static std::optional<GD> ReadSaveFile();
    // A saved game that cannot be read is never lost: it moves aside to ".bad".
    static void KeepDamagedSaveAside();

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
