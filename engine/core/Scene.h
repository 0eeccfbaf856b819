#pragma once
// A scene: owns its objects, their routines and delayed calls, and per-scene engine
// state (the physics world, the UI event system) as typed extensions.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace eng {

class StateHash;

// Per-scene state of an engine module, created on first use and destroyed with the scene.
struct SceneExtension {
    virtual ~SceneExtension() = default;
};

class Scene {
  public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }

    // An empty, active object; under `parent` when given. Under an overlay it is one too.
    GameObject* Create(std::string name, Transform* parent = nullptr);
    // An empty, active object that only shows something to the player (a hint) and is no
    // part of the game: it and everything created under it stay out of the state hash and
    // take their ids from a range of their own, so that the game numbers and hashes its
    // objects alike with and without it. Its components leave the game's state alone and
    // start no routines or delayed calls (those are hashed with the scene).
    GameObject* CreateOverlay(std::string name, Transform* parent = nullptr);

    // Object ids are unique for the program's life (but see NumberObjectsFrom) and part of
    // the state hash. A scene that is no part of the game (the window's start-up card)
    // hands its ids back once it and its objects are gone, so that a run numbers its
    // objects alike with and without a window, and a replay recorded in one plays back in
    // the other.
    static uint64_t NextObjectId();
    static void HandBackObjectIds(uint64_t next);
    // Numbers the objects made from now on from `next`, forward or back: a run that starts
    // as if the program had just begun numbers its objects the same way every time. The
    // objects that are already there keep their numbers; the caller picks a `next` far
    // above them (an object that outlives scenes and was made after an earlier such start
    // may share its number with one made after a later one).
    static void NumberObjectsFrom(uint64_t next);
    // Removal at the end of this frame, or after `delay` seconds of game time.
    void Destroy(GameObject* obj, float delay = 0);
    // Removes everything now, running OnDisable and OnDestroy (scene unload).
    void Clear();

    // While building (inside Instantiate), Awake and OnEnable wait for the template to finish.
    void BeginBuild() { ++building_; }
    void EndBuild(GameObject* root);
    // Ends the build of a whole scene: wakes every root tree in creation order.
    void EndBuildScene();
    bool building() const { return building_ > 0; }

    GameObject* Find(std::string_view name) const;  // an active object by name
    GameObject* FindWithTag(std::string_view tag) const;
    // Live components of a type and its subtypes, in the order a walk of objects() meets
    // them, read from a per-type index (built at the first question about that type, then
    // kept as components come and go): no walk of the scene, no cast of other components.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : IndexOf<T>())
            if (Counts(c, includeInactive)) out.push_back(static_cast<T*>(c));
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : IndexOf<T>())
            if (Counts(c, includeInactive)) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    size_t CountObjectsOfType(bool includeInactive = false) const {
        size_t n = 0;
        for (Component* c : IndexOf<T>()) n += Counts(c, includeInactive);
        return n;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;

    Scheduler& routines() { return routines_; }

    // Something may have become ready to start (a component added or enabled, an object
    // activated): the next RunStart looks. Without it RunStart has nothing to scan for.
    void NoteStartable() { startPending_ = true; }

    // Whether a frame has updated this scene. One opened at the end of a frame has not
    // (its components have not started), and the window does not show it yet.
    bool hasRun() const { return hasRun_; }

    // Frame steps, called by the frame loop in its order.
    void RunStart();
    void RunUpdate();
    void RunRoutines(float dt, float unscaledDt, int64_t frame);
    void RunLateUpdate();
    void RunInvokes(double gameTime);
    void RunRemovals(double gameTime);
    void RunOnGUI();

    // Delayed calls.
    void AddInvoke(Component* owner, std::function<void()> call, double dueTime);
    void CancelInvokes(Component* owner);

    template <class T>
    T& Ext() {
        size_t slot = ExtensionSlot<T>();
        if (extensions_.size() <= slot) extensions_.resize(slot + 1);
        if (!extensions_[slot]) extensions_[slot] = std::make_unique<T>(*this);
        return static_cast<T&>(*extensions_[slot]);
    }
    template <class T>
    T* ExtIfPresent() const {
        size_t slot = ExtensionSlot<T>();
        return slot < extensions_.size() ? static_cast<T*>(extensions_[slot].get()) : nullptr;
    }

    // Objects, routines, delayed calls and timed removals, in their orders (StateHash.h).
    void HashState(StateHash& h) const;

    // Moves a root object (with its children) into another scene.
    void MoveTo(GameObject* root, Scene& other);

  private:
    friend class GameObject;
    static size_t NextExtensionSlot();
    template <class T>
    static size_t ExtensionSlot() {
        static const size_t slot = NextExtensionSlot();
        return slot;
    }
    void RemoveNow(std::vector<GameObject*> doomed);

    // Components of one type; `matches` is null until the first question about the type.
    struct TypeIndex {
        bool (*matches)(const Component*) = nullptr;
        std::vector<Component*> items;
        bool ordered = true;  // in objects() order (a component added to an older object is not)
    };
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    template <class T>
    const std::vector<Component*>& IndexOf() const {
        static_assert(std::is_base_of_v<Component, T>);
        return IndexAt(TypeSlot<T>(),
                       [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }
    const std::vector<Component*>& IndexAt(size_t slot, bool (*matches)(const Component*)) const;
    static bool Counts(const Component* c, bool includeInactive);
    void IndexComponent(Component* c);
    template <class Gone>
    void UnindexWhere(Gone gone);

    void StepPastMoved(const GameObject* go, size_t& i, size_t& n) const;
    template <bool Component::*hasHook, bool GameObject::*noneHere, class Call>
    void RunFrameHook(Call call);

    struct PendingInvoke {
        Component* owner;
        std::function<void()> call;
        double due;
        uint64_t order;
    };
    struct TimedRemoval {
        Ref<GameObject> obj;
        double due;
    };

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<PendingInvoke> invokes_;
    std::vector<TimedRemoval> timedRemovals_;
    std::vector<Ref<GameObject>> builtRoots_;
    std::vector<std::unique_ptr<SceneExtension>> extensions_;
    mutable std::vector<TypeIndex> typeIndex_;  // by TypeSlot<T>()
    Scheduler routines_;
    uint64_t nextId_ = 1;
    uint64_t nextPlace_ = 0;  // GameObject::place_ of the next object to join objects_
    uint64_t invokeOrder_ = 0;
    int building_ = 0;
    bool hasPendingRemovals_ = false;
    bool startPending_ = true;
    bool hasRun_ = false;
};

}  // namespace eng
