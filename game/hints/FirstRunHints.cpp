#include "game/hints/FirstRunHints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/player/MoveCharacter.h"
#include "game/projectiles/BulletType2.h"
#include "game/projectiles/Fireball.h"
#include "game/projectiles/bullet.h"
#include "game/rounds/GameManager.h"
#include "game/screens/Swap.h"
#include "game/settings/PlayerSettings.h"

namespace {

constexpr float kShowSeconds = 6;     // a card left alone goes after so long
constexpr float kBetweenSeconds = 1;  // and the next waits so long after it
constexpr float kArrowGap = 34;       // between a card and its control, where the arrow is
constexpr float kMargin = 8;          // from the screen's edges

// The floor disc, as the fall rule measures it, and how near its rim "near" is.
const eng::Vec2 kFloorCentre{0, 0.7f};
const float kFloorRadius = std::sqrt(47.0f);
constexpr float kNearRim = 1.5f;
// A monster this near (squared) fills its gauge; from this share of it on, it winds up.
constexpr float kReachSq = 10;
constexpr float kWindUp = 0.85f;

std::string_view shown;
eng::ResetHook hook([] { shown = {}; });

bool NearRim(eng::Vec3 p) {
    return (eng::Vec2{p.x, p.y} - kFloorCentre).magnitude() >= kFloorRadius - kNearRim;
}

bool MonsterBulletFlies(const eng::Scene& scene) {
    return scene.FindObjectOfType<BulletType2>() || scene.FindObjectOfType<bullet>() ||
           scene.FindObjectOfType<Fireball>();
}

}  // namespace

std::string_view FirstRunHints::Showing() {
    return shown;
}

void FirstRunHints::Start() {
    for (const Card& c : cards)
        if (c.plate) c.plate->gameObject()->SetActive(false);
    if (arrow) arrow->gameObject()->SetActive(false);
    wasZero_ = Swap::isZero;
}

void FirstRunHints::OnDisable() {
    Hide();
}

// The play scene closes: the run is over, and it was the player's first (or the hints have
// been taught already). A scene closed before play began, or that the built-in player
// played, taught no one.
void FirstRunHints::OnDestroy() {
    if (played_) hint_book::FinishAll();
}

void FirstRunHints::LateUpdate() {
    if (hint_book::quiet()) {
        Hide();
        return;
    }
    const bool held = Held();
    played_ = played_ || !held;
    if (!PlayerSettings::Current().hints || hint_book::AllDone()) {
        Hide();
        return;
    }
    NoteUsedControls(held);
    if (showing_) {
        const Hint hint = *showing_;
        if (hint_book::Done(hint) || Followed(hint)) {
            hint_book::MarkDone(hint);
            Hide();
        } else if (!held && (shownFor_ += eng::Time::unscaledDeltaTime) >= kShowSeconds) {
            hint_book::MarkDone(hint);
            Hide();
        }
    } else if (!held && (sinceLast_ += eng::Time::unscaledDeltaTime) >= kBetweenSeconds) {
        for (Hint hint : kHints)
            if (!hint_book::Done(hint) && Due(hint)) {
                Show(hint);
                break;
            }
    }
    if (!showing_) return;
    // A screen that holds the game covers the controls: the card waits under it.
    const Hint hint = *showing_;
    cards[static_cast<size_t>(hint)].plate->gameObject()->SetActive(!held);
    if (arrow) arrow->gameObject()->SetActive(!held);
    shown = held ? std::string_view() : hint_book::Text(hint);
    if (!held) Place(hint);
}

bool FirstRunHints::Held() const {
    const GameManager* gm = GameManager::GM;
    if (!gm || !MoveCharacter::MC) return true;
    return gm->isPaused || eng::Time::timeScale == 0 ||
           (gm->StartingScene && gm->StartingScene->activeSelf());
}

// A control the player has used needs no hint: its hint is done, shown or not.
void FirstRunHints::NoteUsedControls(bool held) {
    const MoveCharacter* mc = MoveCharacter::MC;
    if (moveStick && moveStick->currentInput().sqrMagnitude() > 0) hint_book::MarkDone(Hint::Move);
    if (attackStick) {
        // The attack is the release of a held stick.
        const bool holding = attackStick->currentInput().sqrMagnitude() > 0;
        if ((attackHeld_ && !holding) || (mc && mc->rolling)) hint_book::MarkDone(Hint::Attack);
        attackHeld_ = holding;
        if (attackStick->gurugiCooldown > 0 || (mc && mc->isAvoiding))
            hint_book::MarkDone(Hint::Dodge);
        if (attackStick->shieldCooldown > 0) hint_book::MarkDone(Hint::Shield);
    }
    // The run's set-up and the weapon pick change the slot too, behind their screens.
    if (Swap::isZero != wasZero_ && !held && !wasHeld_) hint_book::MarkDone(Hint::Swap);
    wasZero_ = Swap::isZero;
    wasHeld_ = held;
}

bool FirstRunHints::Due(Hint hint) const {
    const GameManager* gm = GameManager::GM;
    const MoveCharacter* mc = MoveCharacter::MC;
    const eng::Scene& scene = *gameObject()->scene();
    switch (hint) {
        case Hint::Move:
            return true;
        case Hint::Attack:
            for (const Mob* mob : scene.FindObjectsOfType<Mob>())
                if (!mob->inspect().isDead) return true;
            return false;
        case Hint::Dodge:
            for (const Mob* mob : scene.FindObjectsOfType<Mob>()) {
                const Mob::Inspect state = mob->inspect();
                if (state.isDead) continue;
                const eng::Vec3 d = mob->transform()->position() - mc->transform()->position();
                if (d.x * d.x + d.y * d.y < kReachSq &&
                    static_cast<float>(mob->AttackGauge) >=
                        kWindUp * static_cast<float>(state.AttackGaugeThreshold))
                    return true;
            }
            return false;
        case Hint::Shield:
            return MonsterBulletFlies(scene);
        case Hint::Edge:
            if (NearRim(mc->transform()->position())) return true;
            for (const Mob* mob : scene.FindObjectsOfType<Mob>())
                if (!mob->inspect().isDead && NearRim(mob->transform()->position())) return true;
            return false;
        case Hint::Swap:
            return gm->MyWeapon[0].weaponID != -1 && gm->MyWeapon[1].weaponID != -1;
        case Hint::Save:
            // The save points: rounds 11, 21, 31, ...
            return gm->StageNum > 10 && gm->StageNum % 10 == 1;
    }
    return false;
}

// What the player does that a card asks for, beyond using its control.
bool FirstRunHints::Followed(Hint hint) const {
    switch (hint) {
        case Hint::Edge:
            return GameManager::GM && GameManager::GM->monsterIkilled > killsAtShow_;
        case Hint::Save:
            return pausePanel && pausePanel->activeInHierarchy();
        default:
            return false;
    }
}

void FirstRunHints::Show(Hint hint) {
    showing_ = hint;
    shownFor_ = 0;
    killsAtShow_ = GameManager::GM ? GameManager::GM->monsterIkilled : 0;
}

void FirstRunHints::Hide() {
    if (showing_) {
        if (eng::RectTransform* plate = cards[static_cast<size_t>(*showing_)].plate)
            plate->gameObject()->SetActive(false);
        if (arrow) arrow->gameObject()->SetActive(false);
    }
    showing_.reset();
    sinceLast_ = 0;
    shown = {};
}

// The control's rectangle on the canvas (y down). A floating or dynamic move stick shows
// its base only under the thumb: then the middle of its area, at the base's size.
eng::Rect FirstRunHints::Target(Hint hint) const {
    switch (hint) {
        case Hint::Move: {
            eng::RectTransform* base = moveStick->Background();
            if (base->gameObject()->activeInHierarchy()) return base->CanvasRect();
            const eng::Vec2 c = moveStick->GetComponent<eng::RectTransform>()->CanvasCenter();
            const eng::Vec2 s = base->rect().size() * base->pointsPerUnit();
            return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
        }
        case Hint::Attack:
            return attackStick->Background()->CanvasRect();
        case Hint::Dodge:
            return dodgeButton->CanvasRect();
        case Hint::Shield:
            return shieldButton->CanvasRect();
        case Hint::Swap:
            return swapButton->CanvasRect();
        case Hint::Save:
            return pauseButton->CanvasRect();
        case Hint::Edge: {
            // The rim level with the floor's middle, on the move stick's side; upright, where
            // the floor spans the screen's width and leaves no room beside it, its top.
            if (eng::Canvas::ScreenIsUpright()) {
                const eng::Vec2 top = eng::RectTransform::WorldToCanvasPoint(
                    {kFloorCentre.x, kFloorCentre.y + kFloorRadius, 0});
                return {top.x - 4, top.y - 4, 8, 8};
            }
            const eng::Rect canvas = GetComponent<eng::RectTransform>()->CanvasRect();
            const bool left =
                moveStick->GetComponent<eng::RectTransform>()->CanvasCenter().x < canvas.center().x;
            const eng::Vec2 rim = eng::RectTransform::WorldToCanvasPoint(
                {kFloorCentre.x + (left ? -kFloorRadius : kFloorRadius), kFloorCentre.y, 0});
            return {rim.x - 4, rim.y - 4, 8, 8};
        }
    }
    return {};
}

void FirstRunHints::Place(Hint hint) {
    const Card& card = cards[static_cast<size_t>(hint)];
    const eng::Rect canvas = GetComponent<eng::RectTransform>()->CanvasRect();
    const eng::Rect target = Target(hint);
    // Canvas points throughout: the card's own lengths are in its canvas's units.
    const float unit = card.plate->pointsPerUnit();
    const eng::Vec2 size = card.plate->rect().size() * unit;
    const float gap = kArrowGap * unit, margin = kMargin * unit;
    const eng::Vec2 t = target.center();
    // Edge: beside the rim, away from the floor's middle; the others toward the screen's
    // middle or above. Upright, with no room beside the floor nor between the controls
    // under it, a card stands straight above what it points at (the edge's: the floor's
    // top); one for a control at the top of the screen still beside it.
    const bool upright = eng::Canvas::ScreenIsUpright();
    const bool edge = hint == Hint::Edge && !upright;
    const bool beside =
        upright ? hint != Hint::Edge && card.side == Side::Inward && t.y < canvas.center().y
                : edge || card.side == Side::Inward;
    const float raise = upright && hint == Hint::Edge ? 0 : card.raise * unit;
    float toward = t.x < canvas.center().x ? 1.0f : -1.0f;  // from the control to the card
    if (edge) toward = -toward;

    eng::Vec2 c = beside
                      ? eng::Vec2{t.x + toward * (target.width / 2 + gap + size.x / 2), t.y - raise}
                      : eng::Vec2{t.x, target.yMin() - gap - size.y / 2 - raise};
    c.x = std::clamp(
        c.x, canvas.xMin() + margin + size.x / 2,
        std::max(canvas.xMin() + margin + size.x / 2, canvas.xMax() - margin - size.x / 2));
    c.y = std::clamp(
        c.y, canvas.yMin() + margin + size.y / 2,
        std::max(canvas.yMin() + margin + size.y / 2, canvas.yMax() - margin - size.y / 2));
    card.plate->SetCanvasPosition(c);
    if (!arrow) return;

    // The arrow stands in the gap, level with the control where the card's edge allows.
    const float inset = 18 * unit;
    eng::Vec2 a;
    float turn = 0;  // degrees from pointing down, anticlockwise on screen
    if (beside) {
        a = {c.x - toward * (size.x / 2 + gap / 2),
             std::clamp(t.y, c.y - size.y / 2 + inset, c.y + size.y / 2 - inset)};
        turn = toward > 0 ? -90.0f : 90.0f;
    } else {
        a = {std::clamp(t.x, c.x - size.x / 2 + inset, c.x + size.x / 2 - inset),
             c.y + size.y / 2 + gap / 2};
    }
    arrow->SetCanvasPosition(a);
    arrow->transform()->SetLocalRotation(eng::Quat::Euler(0, 0, turn));
}
