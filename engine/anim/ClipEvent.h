#pragma once
// A call that an animation makes at a set moment of its clip, on the animated object.
#include <functional>

#include "engine/core/GameObject.h"

namespace eng {

struct ClipEvent {
    float time;  // seconds into the clip
    std::function<void(GameObject&)> fn;
};

// The usual event: a member of the first component T on the animated object. An object
// without a T ignores it, as a clip shared by several objects may be.
template <class T>
ClipEvent CallMember(float time, void (T::*member)()) {
    return {time, [member](GameObject& go) {
                if (T* c = go.GetComponent<T>()) (c->*member)();
            }};
}

}  // namespace eng
