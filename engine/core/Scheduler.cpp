/*
 * Runs coroutines as tasks that each wait for one thing at a time. An awaiter writes its wait into
 * the task named by `current`; Tick later finds the waits that have ended and resumes the
 * innermost coroutine of each task. A finished task loses its root at once but stays in the list
 * until Sweep, which does nothing while any routine is running, so pointers to tasks hold during a
 * pass.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"

namespace eng {

RoutineTask* Scheduler::current = nullptr;

// Stops the program rather than unwinding through Resume, which would leave `current` and ticking_
// wrong.
void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: an exception escaped a routine\n", stderr);
    std::terminate();
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    coro::coroutine_handle<> parent = h.promise().parent;
    // A finished inner routine passes control straight to the one awaiting it, and leaf moves up
    // with it. Without a parent the root has ended, and control returns to Resume, which sees
    // done().
    if (parent) {
        if (Scheduler::current) Scheduler::current->leaf = parent;
        return parent;
    }
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::await_suspend(coro::coroutine_handle<> caller) noexcept {
    handle_.promise().parent = caller;
    // The inner routine starts at once and becomes the leaf, so a wait inside it is resumed there
    // and not in the caller.
    if (Scheduler::current) Scheduler::current->leaf = handle_;
    return handle_;
}

namespace {
void SetWait(coro::coroutine_handle<> h, WaitKind kind, double seconds) {
    RoutineTask* t = Scheduler::current;
    if (!t) return;
    t->leaf = h;
    t->wait = kind;
    t->waitSeconds = seconds;
    t->waited = 0;
    // Tick passes over a wait begun in its own frame, so a wait of zero seconds still lasts until
    // a later frame.
    t->waitFrame = Time::frameCount;
}
}  // namespace

void NextFrame::await_suspend(coro::coroutine_handle<> h) const noexcept {
    SetWait(h, WaitKind::Frame, 0);
}
void WaitSeconds::await_suspend(coro::coroutine_handle<> h) const noexcept {
    SetWait(h, WaitKind::GameTime, seconds);
}
void WaitRealSeconds::await_suspend(coro::coroutine_handle<> h) const noexcept {
    SetWait(h, WaitKind::RealTime, seconds);
}
void WaitUntil::await_suspend(coro::coroutine_handle<> h) noexcept {
    SetWait(h, WaitKind::Until, 0);
    if (Scheduler::current) Scheduler::current->until = condition;
}

Scheduler::~Scheduler() {
    StopEverything();
}

RoutineHandle Scheduler::Start(Component* owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    owners_.insert(owner);
    task->name = std::move(name);
    task->root = routine.release();
    task->leaf = task->root;
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    // Runs the routine up to its first wait before returning, so the handle may name a task that
    // has already ended. The reference stays valid if the routine starts others, since the vector
    // holds pointers.
    Resume(t);
    return {t.id};
}

void Scheduler::Resume(RoutineTask& t) {
    // A routine may start another one while it runs, so the outer task is put back afterwards.
    RoutineTask* prev = current;
    current = &t;
    t.running = true;
    t.wait = WaitKind::None;
    ++ticking_;
    t.leaf.resume();
    --ticking_;
    t.running = false;
    current = prev;
    // Covers both a routine that ran to its end and one stopped while it was running, whose
    // destruction Finish put off.
    if (t.finished || t.root.done()) {
        t.finished = false;
        Finish(t);
    }
}

void Scheduler::Finish(RoutineTask& t) {
    if (!t.root) return;
    // A coroutine must not be destroyed while it is executing, so the request is only noted.
    if (t.running) {
        t.finished = true;  // destroyed as soon as it gives control back
        return;
    }
    // Emptied before the destruction: destructors inside the routine may stop this task again, and
    // then find nothing left to do.
    Routine::Handle root = std::exchange(t.root, {});
    t.finished = true;
    t.until = nullptr;
    root.destroy();
}

void Scheduler::Stop(RoutineHandle h) {
    for (auto& t : tasks_)
        if (t->id == h.id) Finish(*t);
}

void Scheduler::Stop(Component* owner, const std::string& name) {
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == owner && tasks_[i]->name == name) Finish(*tasks_[i]);
}

void Scheduler::StopAll(Component* owner) {
    // An owner stays in the set after its routines end by themselves, which costs one needless
    // search at most.
    if (owners_.erase(owner) == 0) return;
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == owner) Finish(*tasks_[i]);
}

void Scheduler::StopEverything() {
    for (size_t i = 0; i < tasks_.size(); ++i) Finish(*tasks_[i]);
    owners_.clear();
    Sweep();
}

void Scheduler::Tick(float dt, float unscaledDt, int64_t frame) {
    // One pass finds what is due and advances the clocks; then the due routines resume
    // phase by phase: frame waits, game time, real time, conditions.
    for (auto& due : due_) due.clear();
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        // Passes over tasks that have ended, are running now or began their wait in this frame.
        if (!t.root || t.running || t.waitFrame >= frame) continue;
        switch (t.wait) {
            case WaitKind::Frame:
                due_[0].push_back(&t);
                break;
            case WaitKind::GameTime:
            case WaitKind::RealTime:
                // A wait of 0.1 s begun in frame 10 with steps of 0.05 s reaches 0.05 in frame 11
                // and 0.1 in frame 12, where it is due.
                t.waited += t.wait == WaitKind::GameTime ? dt : unscaledDt;
                if (t.waited + 1e-6 >= t.waitSeconds)
                    due_[t.wait == WaitKind::GameTime ? 1 : 2].push_back(&t);
                break;
            case WaitKind::Until:
                due_[3].push_back(&t);
                break;
            case WaitKind::None:
                break;
        }
    }
    // Keeps Sweep from freeing tasks that the due lists still point to.
    ++ticking_;
    for (auto& due : due_) {
        for (RoutineTask* t : due) {
            // Another routine may have stopped this one, or it may have moved on already.
            if (!t->root || t->running || t->waitFrame >= frame) continue;
            // Conditions are tested in the last phase, one by one, so each sees what the routines
            // resumed before it have changed.
            if (t->wait == WaitKind::Until && t->until && !t->until()) continue;
            Resume(*t);
        }
    }
    --ticking_;
    Sweep();
}

void Scheduler::Sweep() {
    if (ticking_ > 0) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t->root; });
}

size_t Scheduler::CountRunning(const Component* owner) const {
    return std::count_if(tasks_.begin(), tasks_.end(), [owner](const auto& t) {
        // Without an owner it counts the tasks of all components. Ended tasks may still be in the
        // list, hence the test of root.
        return t->root && (!owner || t->owner == owner);
    });
}

void Scheduler::HashState(StateHash& h) const {
    for (auto& t : tasks_) {
        // Ended tasks are left out, so the value does not depend on when Sweep last ran.
        if (!t->root) continue;
        h.Add(t->owner ? t->owner->gameObject()->id() : 0);
        h.Add(std::string_view(t->name));
        h.Add(t->wait);
        h.Add(t->waitSeconds);
        h.Add(t->waited);
        h.Add(t->waitFrame);
    }
}

bool Scheduler::IsRunning(RoutineHandle h) const {
    for (auto& t : tasks_)
        if (t->id == h.id) return static_cast<bool>(t->root);
    return false;
}

}  // namespace eng
