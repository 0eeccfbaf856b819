#pragma once
// The box a `locate` reply names, in canvas points, and whether two such boxes overlap.
#include <nlohmann/json.hpp>

namespace scenario {

struct Box {
    double left, top, right, bottom;
};

inline Box BoxOf(const nlohmann::ordered_json& reply) {
    const double x = reply["x"], y = reply["y"], w = reply["width"], h = reply["height"];
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace scenario
