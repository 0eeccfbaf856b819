#pragma once
// One animation: its length, whether it loops, the events it raises at set times and the
// tracks that drive the look of the animated object and of its children (by path "a/b").
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/Keyframes.h"

namespace eng {

class GameObject;

// Drives what anim does not know (a picture, a tint, a fill of a render or UI component):
// called with the keyed value at the clip time, or with the normalised time when keyless.
using CustomTrackFn = std::function<void(GameObject& target, float t)>;

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Building, by content code. Keys and events may come in any order.
    AnimationClip& AddEvent(ClipEvent event);
    AnimationClip& AddPosition(std::string path, std::vector<Vec3Key> keys);
    AnimationClip& AddScale(std::string path, std::vector<Vec3Key> keys);
    AnimationClip& AddEulerZ(std::string path, std::vector<FloatKey> keys);
    AnimationClip& AddActive(std::string path, std::vector<BoolKey> keys);
    AnimationClip& AddCustom(std::string path, CustomTrackFn fn, std::vector<FloatKey> keys = {});

    const std::vector<ClipEvent>& events() const { return events_; }  // in time order

    // Puts every track's value at clip time t (0..length) on root and its children.
    void Sample(GameObject& root, float t) const;

  private:
    template <class V>
    struct Track {
        std::string path;
        std::vector<Key<V>> keys;
    };
    struct CustomTrack {
        std::string path;
        CustomTrackFn fn;
        std::vector<FloatKey> keys;
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipEvent> events_;
    std::vector<Track<Vec3>> positions_;
    std::vector<Track<Vec3>> scales_;
    std::vector<Track<float>> eulerZ_;
    std::vector<Track<bool>> active_;
    std::vector<CustomTrack> custom_;
};

}  // namespace eng
