/*
 * Turns touches into down, drag and up calls on components, scene by scene. Route first serves the
 * press a touch already holds in the scene's UIEventState, then lets a beginning touch start a new
 * one. UIRaycast finds the topmost graphic and FindPointerHandler climbs from it to the object
 * that takes the touch. The frame's path shares its first hits between scenes, while direct
 * dispatch looks each one up as it is routed.
 */
#include "engine/ui/EventSystem.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWalk.h"

namespace eng {

namespace {

// The touches that elements of one scene hold.
struct UIEventState : SceneExtension {
    explicit UIEventState(Scene&) {}
    struct Press {
        Ref<GameObject> handler;
        Vec2 pressPosition, last;
    };
    // By touch id; an entry lasts from Began until the next event for that id that is not Moved.
    std::map<int, Press> presses;
};

// What each touch that began this frame hit, worked out once for all scenes: otherwise a
// handler in the first scene could change what the second scene sees under the same touch.
struct BeganHits {
    int64_t frame = -1;
    std::vector<bool> known;
    std::vector<Ref<GameObject>> hits;
};
BeganHits beganHits;
ResetHook hook([] { beganHits = BeganHits{}; });

GameObject* BeganHit(size_t index, Vec2 position) {
    size_t count = Input::touches().size();
    // The count is compared too, so a touch list that changes size within a frame cannot index
    // past the cached vectors.
    if (beganHits.frame != Time::frameCount || beganHits.known.size() != count) {
        beganHits.frame = Time::frameCount;
        beganHits.known.assign(count, false);
        beganHits.hits.assign(count, nullptr);
    }
    if (!beganHits.known[index]) {
        beganHits.hits[index] = UIRaycast(position);
        beganHits.known[index] = true;
    }
    return beganHits.hits[index].get();
}

bool Hits(const GameObject& obj, const UIPlacement& p, Vec2 point) {
    bool target = false;
    for (const auto& c : obj.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->enabled())
            target = true;
    // The point is taken back into the element's own units, where its rect is upright. A placement
    // that cannot be inverted is never hit.
    return target && p.toCanvas.Invertible() && p.rect.Contains(p.toCanvas.Inverse().Point(point));
}

enum class Kind { Down, Drag, Up };

void Send(GameObject* handler, Kind kind, const PointerEventData& data) {
    // A handler hidden during a press gets no up; Button::OnDisable clears its own count, so it
    // does not stay pressed.
    if (!handler || !handler->activeInHierarchy()) return;
    // By index: a handler may add components.
    for (size_t i = 0; i < handler->components().size(); ++i) {
        Component* c = handler->components()[i].get();
        if (!c->HandlesPointer() || !c->isActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Down:
                c->OnPointerDown(data);
                break;
            case Kind::Drag:
                c->OnDrag(data);
                break;
            case Kind::Up:
                c->OnPointerUp(data);
                break;
        }
    }
}

PointerEventData EventFor(const TouchEvent& e, const UIEventState::Press& press,
                          GameObject* current) {
    PointerEventData data;
    data.pointerId = e.id;
    data.mouse = e.mouse;
    data.position = e.position;
    // Pressed at x 100, then moved to 110 and 125, a touch reports 10 and then 15, as Route
    // advances `last` after each move.
    data.delta = e.position - press.last;
    data.pressPosition = press.pressPosition;
    data.pointerPress = press.handler.get();
    data.pointerCurrent = current;
    data.cancelled = e.phase == TouchPhase::Cancelled;
    return data;
}

}  // namespace

GameObject* UIRaycast(Vec2 canvasPoint) {
    GameObject* top = nullptr;
    ForEachUIElement([&](GameObject& obj, const UIPlacement& p, float) {
        if (Hits(obj, p, canvasPoint)) top = &obj;  // later drawn is on top
    });
    return top;
}

GameObject* FindPointerHandler(GameObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (c->HandlesPointer() && c->isActiveAndEnabled()) return t->gameObject();
    }
    return nullptr;
}

namespace {
template <class HitFn>
void Route(Scene& scene, const std::vector<TouchEvent>& touches, HitFn hitFor) {
    if (touches.empty()) return;
    auto& presses = scene.Ext<UIEventState>().presses;
    for (size_t i = 0; i < touches.size(); ++i) {
        const TouchEvent& e = touches[i];
        if (auto held = presses.find(e.id); held != presses.end()) {
            // A touch that begins again lost its end on the way: it lets go first.
            UIEventState::Press press = held->second;
            // `press` is a copy because the map is updated before the handler runs: the event
            // still needs the old `last`, and a handler that routes touches itself finds the map
            // current.
            bool ends = e.phase != TouchPhase::Moved;
            if (ends)
                presses.erase(held);
            else
                held->second.last = e.position;
            // Looked up afresh, so pointerCurrent may differ from the press's handler; Button
            // compares them to decide whether this is a click.
            Send(press.handler.get(), ends ? Kind::Up : Kind::Drag,
                 EventFor(e, press, UIRaycast(e.position)));
        }
        if (e.phase != TouchPhase::Began) continue;
        GameObject* hit = hitFor(i, e.position);
        GameObject* handler = FindPointerHandler(hit);
        // The hit is searched over every canvas, so a handler of another scene on top blocks this
        // one, and the touch is left to that scene's own pass.
        if (!handler || handler->scene() != &scene) continue;
        UIEventState::Press press{handler, e.position, e.position};
        // Stored before the down is sent, so the press is already held if the handler routes more
        // touches.
        presses[e.id] = press;
        Send(handler, Kind::Down, EventFor(e, press, hit));
    }
}
}  // namespace

void UIProcessEvents(Scene& scene) {
    Route(scene, Input::touches(), BeganHit);
}

void UIDispatchTouches(Scene& scene, const std::vector<TouchEvent>& touches) {
    // Not cached: the list is not the frame's, and an earlier touch in it may have changed what a
    // later one hits.
    Route(scene, touches, [](size_t, Vec2 position) { return UIRaycast(position); });
}

bool UITapCentre(Scene& scene, const GameObject& element, int pointerId) {
    const auto* rect = element.GetComponent<RectTransform>();
    if (!rect) return false;
    Vec2 at = rect->CanvasCenter();
    // The down stores the press that the up then finds by the same id. If that id already holds
    // something in this scene, that handler gets an up first.
    UIDispatchTouches(scene,
                      {{pointerId, TouchPhase::Began, at}, {pointerId, TouchPhase::Ended, at}});
    // True says only that the tap was routed, not that anything took it.
    return true;
}

bool UIOnTop(const GameObject& element) {
    const auto* rect = element.GetComponent<RectTransform>();
    // Handlers are compared, not hits: a label inside a button does not cover it, while an element
    // that handles no pointer is never on top.
    return rect && FindPointerHandler(UIRaycast(rect->CanvasCenter())) == &element;
}

bool UITapIfOnTop(Scene& scene, const GameObject& element, int pointerId) {
    return UIOnTop(element) && UITapCentre(scene, element, pointerId);
}

}  // namespace eng
