#pragma once
// One spawn record of a stage map: which monster kind, when (in map units of 8 s), where.
#include <tuple>
#include <vector>

#include "engine/storage/Json.h"

struct SpawnDatum {
    int Code = 0;
    float Time = 0;
    float Positionx = 0;
    float Positiony = 0;

    SpawnDatum() = default;
    SpawnDatum(int code, float time, float positionx, float positiony)
        : Code(code), Time(time), Positionx(positionx), Positiony(positiony) {}
    bool operator==(const SpawnDatum&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(eng::Field("Code", &SpawnDatum::Code),
                               eng::Field("Time", &SpawnDatum::Time),
                               eng::Field("Positionx", &SpawnDatum::Positionx),
                               eng::Field("Positiony", &SpawnDatum::Positiony));
    }
};

// A holder of records, kept for the map format's history; maps themselves are plain arrays.
struct SpawnData {
    std::vector<SpawnDatum> Datums;

    static constexpr auto JsonFields() {
        return std::make_tuple(eng::Field("Datums", &SpawnData::Datums));
    }
};
