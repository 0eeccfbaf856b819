#pragma once
// Position, rotation and scale of an object relative to its parent, with the sibling
// order of its children. Every GameObject has exactly one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorld().Point(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view name) const;  // a direct child by name, or a/b/c path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    // Grows with every change here or in a parent: lets physics see that it was moved.
    uint64_t hierarchyVersion() const;
    // Grows whenever any transform gets another parent: lets physics see when what lies
    // above a collider may have changed.
    static uint64_t reparentCount();

  private:
    static constexpr uint64_t kNotComputed = UINT64_MAX;
    void Changed();
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 0;
    // The world placement as last computed, good while hierarchyVersion() is still what
    // it was then: a parent's is read by every child below it, often many times a frame.
    mutable Affine world_;
    mutable Quat worldRotation_;
    mutable uint64_t worldVersion_ = kNotComputed;
    mutable uint64_t rotationVersion_ = kNotComputed;
};

}  // namespace eng
