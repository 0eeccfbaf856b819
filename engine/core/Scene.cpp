/*
 * Owns the objects of one scene and runs the stages of their life over one list: waking finished
 * trees, Start, the per-frame hooks, delayed calls and removal. Destroy without a delay only marks
 * a subtree; RunRemovals later finds the marked trees, and RemoveNow runs their last hooks and
 * frees them, so an object destroyed by a hook stays in memory until then. The frame passes walk
 * by index up to a count taken at their start, because hooks may add objects. Queries by type use
 * an index that is filled on first use and then kept up by attaching, removal and MoveTo.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Random.h"
#include "engine/core/StateHash.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
uint64_t objectCounter = 0;  // ids are unique across scenes for the program's life
// Overlays count in a range of their own, far above any count of the game's objects.
uint64_t overlayCounter = uint64_t{1} << 62;
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

size_t Scene::NextExtensionSlot() {
    static size_t next = 0;
    return next++;
}

uint64_t Scene::NextObjectId() {
    return objectCounter + 1;
}

void Scene::HandBackObjectIds(uint64_t next) {
    // Only ever lowers the counter: after id 10, a next of 8 makes the next object 8 again, 11
    // changes nothing and 12 is ignored. The objects that held the returned ids must be gone, or
    // ids would repeat.
    if (next >= 1 && next <= objectCounter + 1) objectCounter = next - 1;
}

void Scene::NumberObjectsFrom(uint64_t next) {
    // Unlike HandBackObjectIds, this can also move the counter up. Zero is refused because next -
    // 1 would wrap.
    if (next >= 1) objectCounter = next - 1;
}

size_t Scene::NextTypeSlot() {
    static size_t next = 0;
    return next++;
}

GameObject* Scene::Create(std::string name, Transform* parent) {
    // Whatever is made under an overlay becomes an overlay too, so it takes no id from the game's
    // own count.
    if (parent && parent->gameObject()->isOverlay()) return CreateOverlay(std::move(name), parent);
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name), ++objectCounter));
    GameObject* go = objects_.back().get();
    go->place_ = nextPlace_++;
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

GameObject* Scene::CreateOverlay(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name), ++overlayCounter));
    GameObject* go = objects_.back().get();
    go->overlay_ = true;
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void Scene::EndBuild(GameObject* root) {
    if (root) builtRoots_.push_back(Ref<GameObject>(root));
    // Builds nest: an inner one only leaves its root in builtRoots_, and the outermost wakes them
    // all.
    if (--building_ > 0) return;
    // Wake the finished trees: Awake then OnEnable, object by object, parents first.
    std::vector<GameObject*> order;
    for (auto& r : builtRoots_)
        if (r) order.push_back(r.get());
    builtRoots_.clear();
    // The list grows while it is walked, which gives breadth-first order: every parent stands
    // before its children.
    for (size_t i = 0; i < order.size(); ++i)
        for (Transform* c : order[i]->transform()->children()) order.push_back(c->gameObject());
    // An earlier object's hooks may have hidden or destroyed a later one, so the state is read at
    // each turn.
    for (GameObject* go : order)
        if (go->activeInHierarchy() && !go->isDestroyed()) go->Activated();
}

void Scene::EndBuildScene() {
    builtRoots_.clear();
    for (GameObject* root : roots()) builtRoots_.push_back(Ref<GameObject>(root));
    // Set to one whatever the depth was, so the EndBuild call below brings it to zero and wakes
    // the scene.
    building_ = 1;
    EndBuild(nullptr);
}

void Scene::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->isDestroyed()) return;
    if (delay > 0) {
        // The Ref empties if the object goes away sooner, and RunRemovals then drops the entry.
        timedRemovals_.push_back({Ref<GameObject>(obj), Time::time + delay});
        return;
    }
    // The whole subtree is gone from this moment for the game's eyes.
    std::vector<GameObject*> tree{obj};
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroyed_ = true;
        for (Transform* c : tree[i]->transform()->children()) tree.push_back(c->gameObject());
    }
    hasPendingRemovals_ = true;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform()->parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->isDestroyed() && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->isDestroyed() && o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

// Returns the components of one type in object order. The slot is filled by a full scan on first
// use, and keeping `matches` lets IndexComponent test later arrivals. The result is the index
// itself, not a copy, so attaching or removing components changes it under a caller that is still
// walking it.
const std::vector<Component*>& Scene::IndexAt(size_t slot,
                                              bool (*matches)(const Component*)) const {
    if (typeIndex_.size() <= slot) typeIndex_.resize(slot + 1);
    TypeIndex& index = typeIndex_[slot];
    if (!index.matches) {
        index.matches = matches;
        for (auto& o : objects_)
            for (auto& c : o->components_)
                if (matches(c.get())) index.items.push_back(c.get());
    }
    if (!index.ordered) {
        // The sort is stable because components of one object share a place and must stay in the
        // order they were attached.
        std::stable_sort(index.items.begin(), index.items.end(),
                         [](const Component* a, const Component* b) {
                             return a->gameObject()->place_ < b->gameObject()->place_;
                         });
        index.ordered = true;
    }
    return index.items;
}

bool Scene::Counts(const Component* c, bool includeInactive) {
    const GameObject* go = c->gameObject();
    return !go->isDestroyed() && (includeInactive || go->activeInHierarchy());
}

void Scene::IndexComponent(Component* c) {
    for (TypeIndex& index : typeIndex_) {
        if (!index.matches || !index.matches(c)) continue;
        // Comparing with the last entry is enough, as it has the highest place while the list is
        // ordered. With places 3 and 7 listed, a component on the object at 5 clears the flag, and
        // the next IndexAt sorts them to 3, 5, 7.
        if (!index.items.empty() &&
            index.items.back()->gameObject()->place_ > c->gameObject()->place_)
            index.ordered = false;
        index.items.push_back(c);
    }
}

template <class Gone>
void Scene::UnindexWhere(Gone gone) {
    // Erasing keeps the order of the rest, so `ordered` needs no change. The test reads each
    // component's object, so this must run before the objects are freed.
    for (TypeIndex& index : typeIndex_)
        std::erase_if(index.items, [&gone](Component* c) { return gone(c->gameObject()); });
}

// An object that moved to another scene while its turn ran (DontDestroyOnLoad from its own
// Start) has left its slot to the next object: that one takes the same index next.
void Scene::StepPastMoved(const GameObject* go, size_t& i, size_t& n) const {
    if (go->scene() == this) return;
    // At index 0 this wraps around, and the loop's own ++i brings it back to 0.
    --i;
    --n;
}

void Scene::RunStart() {
    if (!startPending_) return;
    // Cleared before the walk, so a request made by a Start is kept for the next frame.
    startPending_ = false;
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = objects_[i].get();
        for (size_t j = 0; j < go->components_.size() && go->unstarted_ > 0; ++j) {
            if (go->isDestroyed() || !go->activeInHierarchy()) break;
            Component* c = go->components_[j].get();
            // A component passed over here still counts in unstarted_, so a later pass looks at
            // its object again.
            if (c->started_ || !c->enabled_ || !c->awoken_) continue;
            // Marked before the call, so Start cannot run twice even if the hook leads back here.
            c->started_ = true;
            --go->unstarted_;
            c->Start();
        }
        StepPastMoved(go, i, n);
    }
}

// Calls one of the per-frame hooks on every started, enabled component of every active
// object in order. `hasHook` and `noneHere` are flags of the component and the object:
// a component whose base hook ran has none, and an object all of whose components have
// none, or that is hidden or removed, is passed by until a component is added to it or
// it is shown again.
template <bool Component::*hasHook, bool GameObject::*noneHere, class Call>
void Scene::RunFrameHook(Call call) {
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = objects_[i].get();
        // Nothing runs for it, so it cannot leave the scene in its turn.
        if (go->*noneHere) continue;
        if (go->isDestroyed() || !go->activeInHierarchy()) {
            go->*noneHere = true;
            continue;
        }
        bool any = false;
        for (size_t j = 0; j < go->components_.size(); ++j) {
            if (go->isDestroyed() || !go->activeInHierarchy()) {
                // The walk stopped early, so it has not shown that no component has the hook; the
                // next pass marks the object if it is still hidden or removed.
                any = true;
                break;
            }
            Component* c = go->components_[j].get();
            bool has = c->*hasHook;  // read first: a hook may remove its own component
            if (has && c->started_ && c->enabled_) call(*c);
            // Disabled and unstarted components count as well: enabling one does not clear the
            // object's flag here, so the object has to stay in the pass.
            any = any || has;
        }
        if (!any) go->*noneHere = true;
        StepPastMoved(go, i, n);
    }
}

void Scene::RunUpdate() {
    hasRun_ = true;
    RunFrameHook<&Component::updates_, &GameObject::updateless_>([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunFrameHook<&Component::lateUpdates_, &GameObject::lateUpdateless_>(
        [](Component& c) { c.LateUpdate(); });
}

void Scene::RunOnGUI() {
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = objects_[i].get();
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        for (size_t j = 0; j < go->components_.size(); ++j) {
            Component* c = go->components_[j].get();
            // Asks for Awake but not Start, so OnGUI may come before a component's first Start.
            if (c->enabled_ && c->awoken_) c->OnGUI();
        }
    }
}

void Scene::RunRoutines(float dt, float unscaledDt, int64_t frame) {
    routines_.Tick(dt, unscaledDt, frame);
}

void Scene::AddInvoke(Component* owner, std::function<void()> call, double dueTime) {
    invokes_.push_back({owner, std::move(call), dueTime, invokeOrder_++});
}

void Scene::CancelInvokes(Component* owner) {
    // Entries are only disowned, which leaves the positions in invokes_ as they are; RunInvokes
    // and RemoveNow erase them later.
    for (auto& inv : invokes_)
        if (inv.owner == owner) inv.owner = nullptr;
}

void Scene::RunInvokes(double gameTime) {
    // Calls made by due calls wait for the next frame.
    size_t n = invokes_.size();
    std::vector<size_t> due;
    // The small slack lets a call due at 2.0 run when rounding has left the clock at 1.9999995.
    for (size_t i = 0; i < n; ++i)
        if (invokes_[i].owner && invokes_[i].due <= gameTime + 1e-6) due.push_back(i);
    // Earliest due first, and equal times in the order they were added: (1.0, fifth), (1.0,
    // second), (0.5, ninth) run as ninth, second, fifth.
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                                  : invokes_[a].order < invokes_[b].order;
    });
    // The calls are moved out before any runs, because a call may add to invokes_ and reallocate
    // it.
    std::vector<std::function<void()>> calls;
    for (size_t i : due) {
        calls.push_back(std::move(invokes_[i].call));
        invokes_[i].owner = nullptr;
    }
    std::erase_if(invokes_, [](auto& i) { return i.owner == nullptr; });
    for (auto& call : calls) call();
}

void Scene::RunRemovals(double gameTime) {
    for (auto& r : timedRemovals_) {
        if (r.obj && r.due <= gameTime + 1e-6) {
            GameObject* due = r.obj.get();
            r.obj = nullptr;
            Destroy(due);
        }
    }
    // Drops the entries that have just come due along with those whose object had already gone.
    std::erase_if(timedRemovals_, [](auto& r) { return !r.obj; });
    // Hooks run by a removal may remove more: repeat until nothing is pending.
    while (hasPendingRemovals_) {
        hasPendingRemovals_ = false;
        std::vector<GameObject*> doomed;
        for (auto& o : objects_) {
            if (!o->isDestroyed()) continue;
            // Only the top of each destroyed tree is listed. RemoveNow gathers what lies below, so
            // a listed child would be handled twice.
            bool parentDoomed =
                o->transform()->parent() && o->transform()->parent()->gameObject()->isDestroyed();
            if (!parentDoomed) doomed.push_back(o.get());
        }
        RemoveNow(std::move(doomed));
    }
}

// Removes whole trees in separate rounds: every object is disabled before the first OnDestroy
// runs, and nothing is freed until all hooks are done, so hooks can still reach the other objects
// of the tree.
void Scene::RemoveNow(std::vector<GameObject*> doomed) {
    if (doomed.empty()) return;
    // Whole subtrees go, children with their parents.
    std::vector<GameObject*> all;
    for (GameObject* root : doomed) {
        size_t start = all.size();
        all.push_back(root);
        for (size_t i = start; i < all.size(); ++i)
            for (Transform* c : all[i]->transform()->children()) all.push_back(c->gameObject());
    }
    // Children attached after Destroy marked the tree have no mark yet, and Clear passes in roots
    // that were never marked.
    for (GameObject* go : all) go->destroyed_ = true;
    for (GameObject* go : all) {
        if (go->activeInHierarchy_) {
            go->activeInHierarchy_ = false;
            go->Deactivated();
        }
    }
    for (GameObject* go : all) {
        for (auto& c : go->components_) {
            routines_.StopAll(c.get());
            CancelInvokes(c.get());
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
        }
        // From here each Ref to this object reads null, including in the OnDestroy hooks of
        // objects later in the list.
        go->liveness_->alive = false;
    }
    for (GameObject* root : doomed) root->transform()->SetParent(nullptr, false);
    std::erase_if(invokes_, [](auto& i) { return i.owner == nullptr; });
    // Both flags are needed: an object that a hook destroyed during this call is marked but still
    // alive, and has to wait for its own removal and hooks.
    auto gone = [](const GameObject* o) { return o->destroyed_ && !o->liveness_->alive; };
    UnindexWhere(gone);
    std::erase_if(objects_,
                  [&gone](const std::unique_ptr<GameObject>& o) { return gone(o.get()); });
}

void Scene::Clear() {
    std::vector<GameObject*> rootsToGo;
    for (auto& o : objects_)
        if (!o->transform()->parent()) rootsToGo.push_back(o.get());
    // Going through RemoveNow gives every object its OnDisable and OnDestroy where due; the plain
    // clears below then drop what those hooks may have added.
    RemoveNow(std::move(rootsToGo));
    routines_.StopEverything();
    invokes_.clear();
    timedRemovals_.clear();
    objects_.clear();
    typeIndex_.clear();
    extensions_.clear();
}

void Scene::MoveTo(GameObject* root, Scene& other) {
    if (!root || &other == this) return;
    // Components whose Start has not run move along, so the other scene has to look for them.
    other.NoteStartable();
    root->transform()->SetParent(nullptr, true);
    std::vector<GameObject*> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* c : tree[i]->transform()->children()) tree.push_back(c->gameObject());
    std::vector<GameObject*> moved;
    for (GameObject* go : tree) {
        for (auto& c : go->components_) {
            // Routines and delayed calls belong to this scene and do not travel: they end with the
            // move.
            routines_.StopAll(c.get());
            CancelInvokes(c.get());
        }
        auto it =
            std::find_if(objects_.begin(), objects_.end(), [go](auto& o) { return o.get() == go; });
        if (it == objects_.end()) continue;
        go->scene_ = &other;
        // A new place at the end of the other scene's order; parents come first in `tree`, so they
        // keep standing before their children.
        go->place_ = other.nextPlace_++;
        other.objects_.push_back(std::move(*it));
        objects_.erase(it);
        moved.push_back(go);
    }
    // Relies on scene_ having been changed above, which is how the moved components are told from
    // those that stay.
    UnindexWhere([this](const GameObject* o) { return o->scene() != this; });
    for (GameObject* go : moved)
        for (auto& c : go->components_) other.IndexComponent(c.get());
}

void Scene::HashState(StateHash& h) const {
    h.Add(std::string_view(name_));
    for (auto& o : objects_) {
        // Overlays are left out, so showing one does not change the hash of the game.
        if (o->isOverlay()) continue;
        h.Add(o->id());
        h.Add(std::string_view(o->name));
        h.Add(o->activeSelf());
        h.Add(o->isDestroyed());
        const Transform& t = *o->transform();
        for (float v : {t.localPosition().x, t.localPosition().y, t.localPosition().z,
                        t.localRotation().x, t.localRotation().y, t.localRotation().z,
                        t.localRotation().w, t.localScale().x, t.localScale().y, t.localScale().z})
            h.Add(v);
        for (auto& c : o->components()) {
            const Component& component = *c;
            // The text of a type name is up to the compiler, so hashes compare only between builds
            // that name types alike.
            h.Add(std::string_view(typeid(component).name()));
            h.Add(c->enabled());
            c->HashState(h);
        }
    }
    routines_.HashState(h);
    for (const PendingInvoke& i : invokes_) {
        // A cancelled call adds 0, which is no object's id, as the count starts at 1.
        h.Add(i.owner ? i.owner->gameObject()->id() : 0);
        h.Add(i.due);
    }
    for (const TimedRemoval& r : timedRemovals_) {
        h.Add(r.obj ? r.obj->id() : 0);
        h.Add(r.due);
    }
}

// Joins the clocks and the random generator to the scene, since two runs with equal objects could
// still part ways through either.
uint64_t HashState(const Scene& scene) {
    StateHash h;
    h.Add(Time::frameCount);
    h.Add(Time::time);
    h.Add(Time::realtime);
    h.Add(Time::timeScale);
    Random::HashState(h);
    scene.HashState(h);
    return h.value();
}

}  // namespace eng
