#pragma once
// Routines: C++20 coroutines started on a component and resumed by the frame loop.
//
//   Routine Mob::Attacked() {
//       for (int i = 0; i < 4; ++i) co_await NextFrame();
//       co_await WaitSeconds(0.3f);
//   }
//   StartRoutine("Attacked", Attacked());
//
// Pass parameters by value; never make a capturing lambda a coroutine.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

struct RoutineTask;

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // A routine that ends hands control back to the routine awaiting it through the
    // scheduler, never by calling it: however long a chain of awaits, the stack stays flat
    // (and the web build needs no tail calls).
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        coro::coroutine_handle<> parent;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller until it returns, in the same frame.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(coro::coroutine_handle<> caller) noexcept;
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, Frame, GameTime, RealTime, Until };

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

// Seconds of game time: stands still while the time scale is 0.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

// Seconds of real time: runs on while the game is held.
struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once a frame (after the frame waits); resumes when true.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(coro::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

// A started routine, for stopping it by handle. Stays valid after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
