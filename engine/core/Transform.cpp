/*
 * Stores placement relative to the parent and derives world values on demand, caching the world
 * matrix and rotation. Placement setters stamp the transform through Changed with a number from
 * one global counter. hierarchyVersion takes the newest stamp on the way up to the root, and a
 * cache is rebuilt when that differs from the version it was made for, so a parent never has to
 * notify its children.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
uint64_t changeCounter = 0;  // one clock for every transform: the newest change is the largest
uint64_t reparents = 0;
}  // namespace

uint64_t Transform::reparentCount() {
    return reparents;
}

void Transform::Changed() {
    version_ = ++changeCounter;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    Changed();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
}

Affine Transform::localToWorld() const {
    uint64_t version = hierarchyVersion();
    if (version != worldVersion_) {
        Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldVersion_ = version;
    }
    return world_;
}

// Uses the parent's matrix only, since a transform's own rotation and scale do not move its
// origin.
Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().Point(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    uint64_t version = hierarchyVersion();
    if (version != rotationVersion_) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationVersion_ = version;
    }
    return worldRotation_;
}

// Multiplies scales axis by axis and ignores rotations, so under a rotated, unevenly scaled parent
// it only approximates the real world scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->worldToLocal().Point(p) : p;
    Changed();
}

void Transform::SetRotation(Quat q) {
    localRotation_ = parent_ ? parent_->rotation().inverse() * q : q;
    Changed();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // no cycles
    // World values are read before parent_ changes, because they are derived through it.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    ++reparents;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // World scale 6 under a parent of scale 2 becomes local 3; under a parent of scale 0 it
        // stays 6, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    // Needed even when the local values stay: if this stamp is newer than those of both parents,
    // the hierarchy version would not change and the old world matrix would be kept.
    Changed();
    gameObject_->ParentChanged();
}

// Takes a path such as "a/b", one child level per part. If several children are named "a", the
// search goes on until one of them contains "b".
Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject_->name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Negative
    // values mean first, too large ones last.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

uint64_t Transform::hierarchyVersion() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->version_);
    return v;
}

}  // namespace eng
