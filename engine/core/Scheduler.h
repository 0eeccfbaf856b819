#pragma once
// Runs a scene's routines: keeps every started routine with what it waits for and
// resumes it in the frame its wait ends.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;

struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Routine::Handle root;
    coro::coroutine_handle<> leaf;  // the innermost suspended routine
    bool handOver = false;          // the leaf changed by an await or a return: run it now
    WaitKind wait = WaitKind::None;
    double waitSeconds = 0;
    double waited = 0;
    int64_t waitFrame = 0;  // frame in which the wait began: it never ends in that frame
    std::function<bool()> until;
    bool running = false;
    bool finished = false;
};

class Scheduler {
  public:
    ~Scheduler();
    RoutineHandle Start(Component* owner, std::string name, Routine routine);
    void Stop(RoutineHandle h);
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    void StopEverything();
    // Resumes due routines: frame waits, then game time, then real time, then conditions.
    void Tick(float dt, float unscaledDt, int64_t frame);
    size_t CountRunning(const Component* owner = nullptr) const;
    bool IsRunning(RoutineHandle h) const;
    // Every live routine's name, owner and wait (StateHash.h).
    void HashState(class StateHash& h) const;
    // Every live routine, in the order they were started: what a hung game waits on.
    template <class Fn>  // fn(const RoutineTask&)
    void ForEachLive(Fn fn) const {
        for (auto& t : tasks_)
            if (t->root) fn(*t);
    }

    // Set while a task runs, so that awaiters know whose wait they set.
    static RoutineTask* current;

  private:
    void Resume(RoutineTask& t);
    void Finish(RoutineTask& t);
    void Sweep();
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    // Whose routines may still run: StopAll passes over every other component (most of
    // them never start one) without looking through all the tasks.
    std::unordered_set<const Component*> owners_;
    std::vector<RoutineTask*> due_[4];  // reused every tick: no allocation in steady state
    uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace eng
