#pragma once
// A reference to an object or one of its components that turns null when the object is
// removed: what the game keeps where another object may go away first.
#include <memory>

namespace eng {

class GameObject;

struct Liveness {
    bool alive = true;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* p);  // defined in GameObject.h
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

}  // namespace eng
