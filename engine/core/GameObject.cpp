/*
 * Works out whether an object is active from its own flag and its parent's state, and turns each
 * change into component hooks. SetActive and ParentChanged both lead to RefreshActive, which calls
 * Activated or Deactivated where the state flips and then goes down to the children. While the
 * scene is building, no Awake or OnEnable runs here; Scene::EndBuild calls Activated once the tree
 * is finished.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string n, uint64_t id)
    : name(std::move(n)), scene_(scene), id_(id), transform_(this) {}

GameObject::~GameObject() {
    // Handles in Ref can outlive the object, so the shared flag is cleared to make their get()
    // return null.
    liveness_->alive = false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    updateless_ = lateUpdateless_ = false;
    scene_->IndexComponent(raw);
    ++unstarted_;
    scene_->NoteStartable();
    if (!scene_->building() && activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may disable the component, hide the object or lead to OnEnable itself, so all
        // three flags are read after it.
        if (raw->enabled_ && activeInHierarchy_ && !raw->enableDelivered_) {
            raw->enableDelivered_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::ParentChanged() {
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    // An unchanged state ends the walk here, since the children depend on nothing else above them.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        updateless_ = lateUpdateless_ = false;  // passed by while hidden: looked at again
        Activated();
    } else {
        Deactivated();
    }
    // Children may be reparented or removed by the hooks: walk a copy.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids) c->gameObject()->RefreshActive();
}

void GameObject::Activated() {
    scene_->NoteStartable();
    if (scene_->building()) return;  // EndBuild wakes the tree
    // Walked by index with the size read each turn: a hook may attach components and reallocate
    // the vector.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && activeInHierarchy_ && !c->enableDelivered_) {
            c->enableDelivered_ = true;
            c->OnEnable();
        }
    }
}

void GameObject::Deactivated() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
        scene_->routines().StopAll(c);
    }
}

}  // namespace eng
