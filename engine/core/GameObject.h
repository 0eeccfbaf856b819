#pragma once
// An object of a scene: name, tag, active flag, transform, components, children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject {
  public:
    GameObject(Scene* scene, std::string name, uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isDestroyed() const { return destroyed_; }  // removal requested
    // Only shows something to the player and is no part of the game (Scene::CreateOverlay).
    bool isOverlay() const { return overlay_; }
    const LivenessHandle& liveness() const { return liveness_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // May run Awake and OnEnable before returning, so whatever those hooks need must come
        // through the constructor arguments; fields the caller sets on the returned pointer come
        // too late for them.
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object has no active descendants, so the whole branch can be given up here.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        // Depth first: the first child's entire subtree is searched before the second child is
        // looked at.
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at the object itself, so its own component wins over one on an ancestor.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called by Transform when the parent changes.
    void ParentChanged();

  private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive();  // recompute activeInHierarchy here and below, running hooks
    void Activated();
    void Deactivated();

    Scene* scene_;
    uint64_t id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t place_ = 0;    // rises along the scene's objects(): orders its type index
    size_t unstarted_ = 0;  // components whose Start has not run: RunStart passes the others by
    // No component here has an Update (a LateUpdate), or the object is hidden or removed:
    // the frame's pass goes by it until a component is added or it is shown again.
    bool updateless_ = false;
    bool lateUpdateless_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool overlay_ = false;
    LivenessHandle liveness_ = LivenessHandle::Make();
};

template <class T>
template <class U>
Ref<T>::Ref(U* p) : ptr_(p) {
    if (!p) return;
    if constexpr (std::is_base_of_v<Component, U>) {
        // A component without an owner leaves life_ empty. A Ref made from `this` in a component's
        // constructor therefore reads null, and still does after the component is attached.
        if (p->gameObject()) life_ = p->gameObject()->liveness();
    } else {
        life_ = p->liveness();
    }
}

template <class T>
T* Component::GetComponent() const {
    // Needs an attached component: gameObject_ is null until Attach sets it, so a constructor
    // cannot look up its siblings, while Awake can.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Tests whether a raw pointer still names a live object (null-safe).
inline bool IsAlive(const GameObject* go) {
    return go && !go->isDestroyed();
}

}  // namespace eng
