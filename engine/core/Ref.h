#pragma once
// A reference to an object or one of its components that turns null when the object is
// removed: what the game keeps where another object may go away first.
#include <cstddef>
#include <utility>

namespace eng {

class GameObject;

struct Liveness {
    bool alive = true;
    int holders = 0;  // the object and every handle to it
};

// Shares one Liveness between an object and everything that refers to it; the last
// holder frees it. Counted without atomics: objects and the references to them live on
// the frame's thread alone, and they are copied many times a frame.
class LivenessHandle {
  public:
    LivenessHandle() = default;
    static LivenessHandle Make() { return LivenessHandle(new Liveness); }
    LivenessHandle(const LivenessHandle& o) : p_(o.p_) {
        if (p_) ++p_->holders;
    }
    LivenessHandle(LivenessHandle&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    LivenessHandle& operator=(LivenessHandle o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~LivenessHandle() {
        if (p_ && --p_->holders == 0) delete p_;
    }
    Liveness* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    explicit LivenessHandle(Liveness* p) : p_(p) { p_->holders = 1; }
    Liveness* p_ = nullptr;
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
    LivenessHandle life_;
};

}  // namespace eng
