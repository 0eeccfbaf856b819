/*
 * Keeps colour stops sorted by t and blends between the two around the asked position.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::vector<GradientStop> stops) : stops_(std::move(stops)) {
    // Evaluate reads front() and back() unchecked, so the list must not stay empty.
    if (stops_.empty()) stops_.push_back({0, Color{1, 1, 1, 1}});
    // Stable, so that two stops at one t keep their given order and form a hard edge.
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.t < b.t; });
}

Color Gradient::Evaluate(float t) const {
    if (t <= stops_.front().t) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        const GradientStop& a = stops_[i - 1];
        const GradientStop& b = stops_[i];
        if (t <= b.t) {
            float span = b.t - a.t;
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.t) / span) : b.color;
        }
    }
    return stops_.back().color;
}

}  // namespace eng
