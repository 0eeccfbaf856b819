/*
 * Keeps one element of the scene focused and turns key, pad and mouse input into moves and taps.
 * Update decides whether the ring is wanted (navigating_), finds, moves or presses focus_, and
 * LateUpdate then drops a focus that can no longer be reached, settles takesEnter_ and places the
 * ring. IsCandidate is the shared test of what may hold the focus, for the mouse, the moves and
 * the starting point alike. navigating_ is static, so a new scene's focus begins with the ring as
 * the last one left it.
 */
#include "game/screens/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/screens/KeyButtons.h"

namespace {

// A pointer id no finger, mouse or key uses.
constexpr int kFocusPointer = -105;
constexpr float kStickTilt = 0.5f;
constexpr float kFirstRepeat = 0.4f, kRepeat = 0.13f;
constexpr float kSliderStep = 0.1f;
constexpr float kRingMargin = 10;
// Centres this close across are one row.
constexpr float kRowSlack = 24;

eng::ResetHook hook([] { MenuFocus::ResetStatics(); });

const eng::Vec2 kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};  // canvas y is down

eng::Vec2 Centre(const eng::GameObject* go) {
    return go->GetComponent<eng::RectTransform>()->CanvasCenter();
}

bool Key(const char* name) {
    return eng::Input::GetKey(name);
}

// The dominant axis of a vector as one of the four directions, or zero.
eng::Vec2 Quantise(eng::Vec2 v) {
    // Without this, a zero vector would pass the test below and come out as left.
    if (v == eng::Vec2{0, 0}) return v;
    // A tie goes to the horizontal: up and right held together give right.
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x > 0 ? kRight : kLeft;
    return v.y > 0 ? kDown : kUp;
}

}  // namespace

bool MenuFocus::TakesEnter(const eng::Scene& scene) {
    // takesEnter_ changes only in LateUpdate, so callers during one round of updates get the same
    // answer, whatever order the components run in.
    return instance_ && instance_->gameObject()->scene() == &scene && instance_->takesEnter_;
}

void MenuFocus::Awake() {
    instance_ = this;
    if (eng::Input::padConnected()) navigating_ = true;
}

void MenuFocus::OnDestroy() {
    // Another focus may have awoken and taken instance_ already; that one must not be cleared
    // here.
    if (instance_ == this) instance_ = nullptr;
}

bool MenuFocus::IsCandidate(const eng::GameObject* go) const {
    if (!go || go->isDestroyed() || !go->activeInHierarchy() ||
        go->scene() != gameObject()->scene())
        return false;
    const auto* button = go->GetComponent<eng::Button>();
    const auto* slider = go->GetComponent<eng::Slider>();
    bool takes =
        (button && button->isActiveAndEnabled() && button->interactable && button->navigable) ||
        (slider && slider->isActiveAndEnabled() && slider->interactable);
    // Centre reads the RectTransform unchecked, so an element without one has to be turned away
    // first.
    if (!takes || !go->GetComponent<eng::RectTransform>()) return false;
    // What a pointer at the centre reaches has to be the element itself: a button whose centre
    // lies under a panel is refused although it is active.
    return eng::FindPointerHandler(eng::UIRaycast(Centre(go))) == go;
}

std::vector<eng::GameObject*> MenuFocus::Candidates() const {
    std::vector<eng::GameObject*> out;
    for (const auto& o : gameObject()->scene()->objects())
        if ((o->GetComponent<eng::Button>() || o->GetComponent<eng::Slider>()) &&
            IsCandidate(o.get()))
            out.push_back(o.get());
    // Reading order: rows from the top, each from the left.
    std::stable_sort(out.begin(), out.end(), [](eng::GameObject* a, eng::GameObject* b) {
        eng::Vec2 pa = Centre(a), pb = Centre(b);
        if (std::fabs(pa.y - pb.y) > kRowSlack) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return out;
}

eng::GameObject* MenuFocus::StartingPoint(const std::vector<eng::GameObject*>& candidates) const {
    if (candidates.empty()) return nullptr;
    for (KeyButtons* keys : gameObject()->scene()->FindObjectsOfType<KeyButtons>()) {
        eng::GameObject* main = keys->Target("Return");
        // A null target matches nothing in the list, so the search goes on to the next KeyButtons.
        if (std::find(candidates.begin(), candidates.end(), main) != candidates.end()) return main;
    }
    return candidates.front();
}

// Needs a live focus_: it is read unchecked, and Update calls this only after IsCandidate has
// passed it.
void MenuFocus::Move(eng::Vec2 dir) {
    eng::GameObject* from = focus_.get();
    if (auto* slider = from->GetComponent<eng::Slider>(); slider && dir.y == 0) {
        // Left and right move a focused slider by a tenth and keep the focus on it; up and down
        // leave it like a button.
        slider->SetValue(slider->value() + dir.x * kSliderStep);
        return;
    }
    // Screens are laid out in rows. Left and right keep to the row, to its nearest button;
    // up and down go to the nearest row that way, to its button nearest across. Where no
    // row lies that way, the nearest button ahead, straight ahead winning over nearer but
    // far to the side.
    const bool sideways = dir.y == 0;
    const eng::Vec2 c = Centre(from);
    struct Ahead {
        eng::GameObject* go;
        float along, across;
    };
    std::vector<Ahead> ahead;
    for (eng::GameObject* go : Candidates()) {
        eng::Vec2 d = Centre(go) - c;
        // The offset is split into distance ahead and distance to the side: for {100, 10} and
        // right, along is 100 and across is 10. Requiring more than 1 ahead leaves out what is
        // level with the focus or behind it.
        float along = d.x * dir.x + d.y * dir.y;
        if (go != from && along > 1)
            ahead.push_back({go, along, std::fabs(d.x * dir.y - d.y * dir.x)});
    }
    auto inRow = [sideways](const Ahead& a) {
        return sideways ? a.across <= kRowSlack : a.along > kRowSlack;
    };
    float row = -1;  // up and down: how far the nearest row lies
    for (const Ahead& a : ahead)
        if (!sideways && inRow(a) && (row < 0 || a.along < row)) row = a.along;
    auto key = [sideways](const Ahead& a) { return sideways ? a.along : a.across; };
    const Ahead* best = nullptr;
    for (const Ahead& a : ahead) {
        // Going up or down, buttons within 24 of the nearest row count as part of it. With buttons
        // 80, 95 and 180 below, row is 80 and the limit 104, so the first two compete on across
        // and the third is left out.
        if (!inRow(a) || (!sideways && a.along > row + kRowSlack)) continue;
        if (!best || key(a) < key(*best)) best = &a;
    }
    // Distance to the side counts double: 100 ahead and 30 aside scores 160 and beats 60 ahead and
    // 60 aside, which scores 180.
    if (!best)
        for (const Ahead& a : ahead)
            if (!best || a.along + 2 * a.across < best->along + 2 * best->across) best = &a;
    // With nothing ahead the focus stays where it is.
    if (best) focus_ = best->go;
}

void MenuFocus::Tab(int step) {
    std::vector<eng::GameObject*> all = Candidates();
    auto it = std::find(all.begin(), all.end(), focus_.get());
    // This also covers an empty list, which would make the remainder below divide by zero.
    if (it == all.end()) return;
    const int n = static_cast<int>(all.size());
    int i = static_cast<int>(it - all.begin());
    // Wraps at both ends. The added n is needed because % keeps the sign: of four, stepping back
    // from 0 gives -1, then 3.
    focus_ = all[static_cast<size_t>(((i + step) % n + n) % n)];
}

eng::Vec2 MenuFocus::PressedDirection() const {
    using eng::Input;
    eng::Vec2 v;
    if (Input::GetKeyDown("Up") || Input::GetPadButtonDown("dpup")) v += kUp;
    if (Input::GetKeyDown("Down") || Input::GetPadButtonDown("dpdown")) v += kDown;
    if (Input::GetKeyDown("Left") || Input::GetPadButtonDown("dpleft")) v += kLeft;
    if (Input::GetKeyDown("Right") || Input::GetPadButtonDown("dpright")) v += kRight;
    // Opposite directions pressed together have cancelled to zero by now, which counts as no
    // press.
    return Quantise(v);
}

eng::Vec2 MenuFocus::HeldDirection() const {
    using eng::Input;
    eng::Vec2 v;
    if (Key("Up") || Input::GetPadButton("dpup")) v += kUp;
    if (Key("Down") || Input::GetPadButton("dpdown")) v += kDown;
    if (Key("Left") || Input::GetPadButton("dpleft")) v += kLeft;
    if (Key("Right") || Input::GetPadButton("dpright")) v += kRight;
    // The stick is read only when the keys and D-pad give no direction.
    if (v == eng::Vec2{0, 0}) {
        eng::Vec2 stick{Input::GetPadAxis("leftx"), Input::GetPadAxis("lefty")};
        // The length is tested, not each axis: a diagonal {0.4, 0.4} is about 0.57 long and
        // counts.
        if (stick.magnitude() > kStickTilt) v = stick;
    }
    return Quantise(v);
}

void MenuFocus::Update() {
    using eng::Input;
    // Taken before this frame's input can turn the ring on, so the key that reveals the ring
    // neither moves it nor presses anything.
    const bool wasShown = navigating_ && IsCandidate(focus_.get());
    // Touches come first, so a pad, mouse or key used in the same frame turns the ring back on.
    for (const eng::TouchEvent& t : Input::touches())
        if (t.phase == eng::TouchPhase::Began && !t.mouse) navigating_ = false;
    if (Input::padUsedThisFrame() ||
        (Input::padConnectionChangedThisFrame() && Input::padConnected()))
        navigating_ = true;
    if (Input::mouseMovedThisFrame()) {
        eng::GameObject* under = eng::FindPointerHandler(eng::UIRaycast(Input::mousePosition()));
        // A mouse over empty space or a covered button leaves the focus alone.
        if (IsCandidate(under)) {
            focus_ = under;
            navigating_ = true;
        }
    }

    // Arrows and the D-pad move at once; held (or the stick tilted), they repeat.
    eng::Vec2 step = PressedDirection();
    eng::Vec2 held = HeldDirection();
    if (step != eng::Vec2{0, 0}) {
        repeatIn_ = kFirstRepeat;
    } else if (held != eng::Vec2{0, 0} && held != held_) {
        // The direction changed without a new press: the stick tilted over, or one of two held
        // keys was let go.
        step = held;
        repeatIn_ = kFirstRepeat;
    } else if (held != eng::Vec2{0, 0}) {
        // Unscaled, because pausing sets timeScale to 0 and the repeat would stand still in the
        // pause menu. A direction held from time 0 steps at about 0.4, 0.53 and 0.66 seconds.
        repeatIn_ -= eng::Time::unscaledDeltaTime;
        if (repeatIn_ <= 0) {
            step = held;
            repeatIn_ = kRepeat;
        }
    }
    held_ = held;
    int tab = 0;
    if (Input::GetKeyDown("Tab")) tab = Key("Left Shift") || Key("Right Shift") ? -1 : 1;
    const bool navigated = step != eng::Vec2{0, 0} || tab != 0;
    if (navigated) navigating_ = true;

    // A hidden ring needs no starting point: it is found in the frame the ring shows, so a
    // frame of play by touch does not look through every object for a button.
    if (navigating_) {
        // A lost focus is replaced before anything else, and this frame's step is spent on that.
        // covered_ is emptied as it is used, so one covering brings the focus back once.
        if (!IsCandidate(focus_.get()))
            focus_ = IsCandidate(covered_.get()) ? std::exchange(covered_, nullptr).get()
                                                 : StartingPoint(Candidates());
        else if (wasShown && step != eng::Vec2{0, 0})
            Move(step);
        else if (wasShown && tab != 0)
            Tab(tab);
    }

    const bool press = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") ||
                       Input::GetPadButtonDown("a");
    // Read after the move, so a step and a press in one frame tap the newly focused button.
    // Sliders are not tapped.
    eng::GameObject* target = focus_.get();
    if (press && wasShown && target && !target->GetComponent<eng::Slider>())
        eng::UITapCentre(*gameObject()->scene(), *target, kFocusPointer);
}

void MenuFocus::LateUpdate() {
    if (!IsCandidate(focus_.get())) {
        // Still on screen under a panel that opened over it: back to it when the panel goes.
        eng::GameObject* lost = focus_.get();
        // An element that was hidden or destroyed is not remembered, and an earlier covered_ stays
        // in place.
        if (lost && !lost->isDestroyed() && lost->activeInHierarchy()) covered_ = lost;
        focus_ = nullptr;
    }
    takesEnter_ = navigating_ && focus_;
    PlaceRing();
}

void MenuFocus::PlaceRing() {
    eng::GameObject* target = navigating_ ? focus_.get() : nullptr;
    if (!target) {
        if (ring_) ring_->SetActive(false);
        return;
    }
    if (!ring_) {
        eng::GameObject* ring = gameObject()->scene()->Create("FocusRing", target->transform());
        auto* rt = ring->AddComponent<eng::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        // The anchors stretch over the target, so this is added to its size: a 200 by 80 button
        // gets a 220 by 100 ring.
        rt->sizeDelta = {2 * kRingMargin, 2 * kRingMargin};
        // The ring covers its button and reaches past it, so it must stay out of the raycasts that
        // taps and IsCandidate rely on.
        ring->AddComponent<eng::Image>()->raycastTarget = false;
        ring_ = ring;
        // A zero size differs from the first one measured, which makes the new ring fetch its
        // picture.
        ringSize_ = {};
    }
    eng::GameObject* ring = ring_.get();
    if (ring->transform()->parent() != target->transform())
        ring->transform()->SetParent(target->transform(), false);
    // Last among the siblings, the ring is drawn over the button's other children.
    ring->transform()->SetAsLastSibling();
    ring->SetActive(true);
    auto* image = ring->GetComponent<eng::Image>();
    eng::Vec2 size = ring->GetComponent<eng::RectTransform>()->rect().size();
    // The picture is asked for only when the size changes, not in every frame.
    if (size != ringSize_ && ringPicture) {
        image->sprite = ringPicture(size);
        ringSize_ = size;
    }
    // A slow glow, in real time: menus hold the game.
    image->color = {1, 1, 1, 0.8f + 0.2f * std::sin(static_cast<float>(eng::Time::realtime) * 5)};
}
