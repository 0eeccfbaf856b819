#pragma once
// One weapon slot of a run: the weapon code (kind + 10 x rank, -1 for an empty slot) and
// its option (0-12, -1 for none). Saved with the run, so it reads and writes as JSON.
#include <nlohmann/json.hpp>

struct WeaponData {
    int weaponID = -1;
    int weaponOption = -1;

    WeaponData() = default;
    WeaponData(int i, int o) : weaponID(i), weaponOption(o) {}
    explicit WeaponData(int i) : weaponID(i), weaponOption(-1) {}
    bool operator==(const WeaponData&) const = default;
};

// Public fields in declaration order, the way every record of the save file is written.
template <class BasicJson>
void to_json(BasicJson& j, const WeaponData& w) {
    j = BasicJson::object();
    j["weaponID"] = w.weaponID;
    j["weaponOption"] = w.weaponOption;
}

template <class BasicJson>
void from_json(const BasicJson& j, WeaponData& w) {
    w.weaponID = j.value("weaponID", -1);
    w.weaponOption = j.value("weaponOption", -1);
}
