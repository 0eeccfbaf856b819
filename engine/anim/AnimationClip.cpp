/*
 * Builds a clip out of keyed tracks and timed events, then poses an object from it. The Add
 * methods put keys and events in time order as they arrive and return the clip, so calls can be
 * chained. Sample reads the tracks at one clip time and writes them to the object and its
 * children; it leaves the clip unchanged and fires no events.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

template <class V>
std::vector<Key<V>> Sorted(std::vector<Key<V>> keys) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key<V>& a, const Key<V>& b) { return a.time < b.time; });
    return keys;
}

// An empty path is the animated object itself; a missing child is skipped.
GameObject* Target(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// A negative length becomes 0, which Sample treats as a clip already at its end.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::AddEvent(ClipEvent event) {
    // upper_bound lands after events of the same time, so these stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddPosition(std::string path, std::vector<Vec3Key> keys) {
    // An empty list adds no track, so Sample can interpolate without checking for keys.
    if (!keys.empty()) positions_.push_back({std::move(path), Sorted(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::AddScale(std::string path, std::vector<Vec3Key> keys) {
    if (!keys.empty()) scales_.push_back({std::move(path), Sorted(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::AddEulerZ(std::string path, std::vector<FloatKey> keys) {
    if (!keys.empty()) eulerZ_.push_back({std::move(path), Sorted(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::AddActive(std::string path, std::vector<BoolKey> keys) {
    if (!keys.empty()) active_.push_back({std::move(path), Sorted(std::move(keys))});
    return *this;
}

AnimationClip& AnimationClip::AddCustom(std::string path, CustomTrackFn fn,
                                        std::vector<FloatKey> keys) {
    // Keyless tracks are kept here, unlike in the other Add methods: Sample hands them the
    // normalised time.
    custom_.push_back({std::move(path), std::move(fn), Sorted(std::move(keys))});
    return *this;
}

void AnimationClip::Sample(GameObject& root, float t) const {
    // Within one kind, tracks run in the order added, so the later of two tracks for one path
    // wins.
    for (const auto& track : positions_)
        if (GameObject* go = Target(root, track.path))
            go->transform()->SetLocalPosition(Interpolate(track.keys, t));
    for (const auto& track : scales_)
        if (GameObject* go = Target(root, track.path))
            go->transform()->SetLocalScale(Interpolate(track.keys, t));
    for (const auto& track : eulerZ_) {
        if (GameObject* go = Target(root, track.path)) {
            // Only the turn in the plane: a mirror about x or y stays as the game set it.
            Vec3 e = go->transform()->localEulerAngles();
            go->transform()->SetLocalEulerAngles({e.x, e.y, Interpolate(track.keys, t)});
        }
    }
    // Objects shown or hidden last among the transform tracks: their hooks see the new pose.
    for (const auto& track : active_)
        if (GameObject* go = Target(root, track.path)) go->SetActive(StepValue(track.keys, t));
    // Time 0.5 in a clip of length 2 gives 0.25; a length of 0 gives 1 instead of a division by
    // zero.
    float normalised = length_ > 0 ? t / length_ : 1.0f;
    for (const auto& track : custom_)
        if (GameObject* go = Target(root, track.path))
            track.fn(*go, track.keys.empty() ? normalised : Interpolate(track.keys, t));
}

}  // namespace eng
