/*
 * Runs the player character's frame: stamina regrowth, damping, the arena edge, walking and
 * facing, plus hits, the pip rows and the end of a run. Start fills the totals from the saved
 * stats and then lays out the pips, which the refresh methods recolour from HP, SP and ST. Hits
 * pass through NoteHit before any health is taken, and the end shows as the result screen, opened
 * by HPBarsRefresh or Dead. The dash, dodge and shield routines steer this code through shared
 * state: rolling stops walking, isAvoiding and a static body mute the zone exit, and conflictforce
 * sets the damping.
 */
#include "game/player/MoveCharacter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraShaker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "game/common/Damping.h"
#include "game/common/HitSource.h"
#include "game/common/Tags.h"
#include "game/hazards/BadZone.h"
#include "game/hazards/WindTrap.h"
#include "game/monsters/Mob.h"
#include "game/player/Joystick.h"
#include "game/records/DailyRun.h"
#include "game/rounds/GameManager.h"
#include "game/rounds/RoundKeys.h"
#include "game/screens/ToastMessageManager.h"

MoveCharacter* MoveCharacter::MC = nullptr;
float MoveCharacter::gauge = 0;

// Both statics outlive any one character, so a program reset has to put them back by hand.
static eng::ResetHook hook([] {
    MoveCharacter::MC = nullptr;
    MoveCharacter::gauge = 0;
});

namespace {

// Arena circle: radius sqrt(47) around (0, 0.7).
bool OutsideArena(eng::Vec3 p) {
    // The rim itself counts as outside. Straight up, y = 7.5 gives 6.8 squared = 46.24 and is
    // inside, while y = 7.6 gives 47.61 and is outside.
    return p.x * p.x + (p.y - 0.7f) * (p.y - 0.7f) >= 47;
}

void Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    if (eng::CameraShaker::Instance)
        eng::CameraShaker::Instance->ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
    // A hit is felt in the hands as well: a strong, short rumble.
    eng::Haptics::Play(0.8f, 0.3f);
}

void Toast(const char* text) {
    ToastMessageManager::SendToastMessage(text);
}

// Track 3: the game-over music.
void PlayGameOverMusic(GameManager& gm) {
    gm.PlayMusic(3);
}

}  // namespace

void MoveCharacter::Awake() {
    SR = GetComponent<eng::SpriteRenderer>();
    if (WeaponT) WeaponSR = WeaponT->gameObject()->GetComponent<eng::SpriteRenderer>();
    MC = this;
    MyRb = GetComponent<eng::Rigidbody2D>();
    MyAni = GetComponent<eng::Animator>();
    if (WeaponT) WeaponAni = WeaponT->gameObject()->GetComponent<eng::Animator>();
    MyTransform = transform();
}

void MoveCharacter::OnDestroy() {
    // A newer character may already have taken over MC, and its pointer must survive the old one's
    // destruction.
    if (MC == this) MC = nullptr;
}

void MoveCharacter::Start() {
    // Without a GameManager the header's defaults stand: 3 health, 2 shield, 3 stamina. A stat of
    // 5 in s[3] adds 0.0005 to the regrowth rate, more than the base 0.0004.
    if (GameManager* gm = GameManager::GM) {
        const auto& s = gm->statData;
        HP = s[0] + 3;
        ST = static_cast<float>(s[2] + 3);
        MaxHP = HP;
        SP = s[1] + 2;
        MaxSP = s[1] + 2;
        MaxST = static_cast<int>(ST);
        staminagaugeplusbonus = static_cast<float>(s[3]) * 0.0001f;
    }
    // Must follow the stats, since the number of pips shown comes from MaxHP, MaxSP and MaxST.
    BarsInit();
    StartRoutine("BarsInitEvery1sec", BarsInitEvery1sec());
}

void MoveCharacter::Update() {
    GameManager* gm = GameManager::GM;
    // Returning ahead of the countdown below keeps a freeze from running out during a pause.
    if (gm && gm->isPaused) return;
    float dt = eng::Time::deltaTime;
    if (Mob::allstoptime > 0) {
        // The freeze lasts until this shared timer runs out. Velocity is cleared on each frozen
        // frame so that no push carries the character meanwhile, and stamina does not regrow.
        Mob::allstoptime -= dt;
        MyRb->SetVelocity({0, 0});
        return;
    }

    // Regeneration is counted per frame, not per second.
    ST = std::min(
        eng::Mathf::Lerp(ST, static_cast<float>(MaxST), staminagaugeplusbonus + 0.0004f) + 0.008f,
        static_cast<float>(MaxST));
    STBarsRefresh();

    // A shielding character has a static body and is left alone. During a dash this damping comes
    // on top of the brake that Roll applies.
    if (MyRb->bodyType == eng::RigidbodyType2D::Dynamic)
        MyRb->SetVelocity(Damping::Apply(MyRb->velocity(), conflictforce, dt));

    if (OutsideArena(MyTransform->position())) {
        // The test reads HP alone, though DecreaseHP then takes shield points first: HP 3 and SP 1
        // become HP 2 and SP 0.
        if (HP >= 2) {
            MyTransform->SetPosition({0, 0, 0});
            DecreaseHP(2, HitSource::Rim);
            HPBarsRefresh();
            Mob::allstoptime += 0.5f;
            MyRb->SetVelocity({0, 0});
            Toast("Keep in the SAFE ZONE");
        } else {
            // Has to come before Dead, because NoteHit ignores hits once the result screen is up.
            NoteHit(HitSource::Rim);
            Dead();
        }
    }

    if (!rolling && Joystick::Stun <= 0) {
        MyAni->SetBool("Attacked", false);
        MyAni->SetBool("Move", CursorPos.x != 0 && CursorPos.y != 0);
        // Caps the stick at full length but keeps shorter tilts, so a half tilt walks at half
        // speed. With no bonus and no wind, a full tilt covers 4.5 / 60 = 0.075 units in a 1/60 s
        // frame.
        if (CursorPos.magnitude() > 1) CursorPos = CursorPos.normalized();
        float speed = (gm ? gm->SpeedBonus : 0) * 4.5f + 4.5f;
        // The wind is scaled by dt twice, the stick once.
        eng::Vec2 wind{WindTrap::windXinfluence * 5 * dt, 0};
        eng::Vec2 step = (CursorPos + wind) * dt * speed;
        MyTransform->Translate({step.x, step.y, 0});
    } else {
        MyAni->SetBool("Move", false);
    }

    // The shield sits on the side away from the walk. At x = 0 neither branch runs, so the
    // character keeps its last facing.
    if (CursorPos.x > 0) {
        SR->flipX = true;
        ShieldT->SetLocalPosition({-0.38f, 0.21f, 0});
        ShieldSR->flipX = true;
    } else if (CursorPos.x < 0) {
        SR->flipX = false;
        ShieldSR->flipX = false;
        ShieldT->SetLocalPosition({0.38f, 0.21f, 0});
    }
}

void MoveCharacter::LateUpdate() {
    // Developer shortcut: hold Q to cycle through the weapon kinds.
    if (developerKeys && eng::Input::GetKey("Q")) {
        // Steps on each frame the key is held. The remainder also drops the rank, which Roll reads
        // from the tens digit: 13 becomes 14 % 8 = 6, kind 6 at rank 0.
        code = (code + 1) % 8;
        WeaponSetting(code);
    }
}

void MoveCharacter::OnTriggerStay2D(eng::Collider2D* other) {
    if (!other->gameObject()->CompareTag(Tags::BadZone)) return;
    if (PunishedAlreadyBy(other->gameObject())) return;
    // Recorded before the penalty so that later steps of the same contact return above. Leaving
    // the hazard removes the entry, and a new contact can punish again.
    punishedBy_.emplace_back(other->gameObject());
    const BadZone* hole = other->gameObject()->GetComponent<BadZone>();
    ZonePenalty(HitSource::Of("hole", hole ? hole->thrower : std::string()));
}

bool MoveCharacter::PunishedAlreadyBy(const eng::GameObject* hazard) const {
    return std::any_of(punishedBy_.begin(), punishedBy_.end(),
                       [hazard](const eng::Ref<eng::GameObject>& h) { return h.get() == hazard; });
}

void MoveCharacter::OnTriggerExit2D(eng::Collider2D* other) {
    // Entries whose hazard has been destroyed are dropped here too, as they can no longer match a
    // collider.
    std::erase_if(punishedBy_, [other](const eng::Ref<eng::GameObject>& h) {
        return !h || h.get() == other->gameObject();
    });
    // While the shield holds the body static, the physics world keeps no contacts between
    // it and the (static) zone: that end of contact is not the character leaving the zone.
    bool shielded = MyRb->bodyType == eng::RigidbodyType2D::Static;
    // Avoid switches the character's colliders off while isAvoiding is set, so an exit reported
    // then does not mean it walked out.
    if (other->gameObject()->CompareTag(Tags::OkZone) && !isAvoiding && !shielded)
        ZonePenalty(HitSource::Rim);
}

void MoveCharacter::ZonePenalty(const std::string& by) {
    eng::Debug::Log("==");
    if (HP < 2) {
        NoteHit(by);
        Dead();
        return;
    }
    MyTransform->SetPosition({0, 0, 0});
    // DecreaseHP notes the hit itself, so only the fatal branch above calls NoteHit directly. It
    // does not redraw the pips either, hence the refresh below.
    DecreaseHP(2, by);
    MyRb->SetVelocity({0, 0});
    HPBarsRefresh();
    Mob::allstoptime += 0.5f;
    Toast("Keep in the SAFE ZONE");
}

void MoveCharacter::NoteHit(const std::string& by) {
    // The blow that ended the run stays its cause: what lands on the fallen is not counted.
    GameManager* gm = GameManager::GM;
    // Callers must note a hit before lowering HP. The other way round, the killing blow would find
    // HP at 0 and go unrecorded.
    if (HP <= 0 || (gm && gm->ResultUI && gm->ResultUI->activeInHierarchy())) return;
    lastHitBy = by;
    ++hitsTaken;
}

void MoveCharacter::DecreaseHP(int Amt, const std::string& by) {
    NoteHit(by);
    Shake(1.8f, 3, 0.1f, 0.5f);
    // Shield points go first, one at a time: 2 damage against SP 1 and HP 3 leaves SP 0 and HP 2.
    for (int i = 0; i < Amt; ++i) {
        if (SP >= 1)
            SP -= 1;
        else
            HP -= 1;
    }
}

void MoveCharacter::Attacked(int Damage, const std::string& by) {
    NoteHit(by);
    // Unlike DecreaseHP, this takes the whole damage from HP and leaves SP untouched. The refresh
    // that follows opens the result screen if HP has reached 0.
    HP -= Damage;
    HPBarsRefresh();
    MyAni->SetBool("Attacked", true);
    MyAni->SetBool("Move", false);
    MyAni->SetBool("Roll", false);
    if (HP <= 0) eng::Debug::Log("죽었다");
}

void MoveCharacter::AttackedEffect() {
    // Update clears this flag on its next frame that is neither paused, frozen, rolling nor
    // stunned.
    MyAni->SetBool("Attacked", true);
    if (AttackedTeul) AttackedTeul->SetTrigger("Attacked");
}

void MoveCharacter::AttackedFalse() {
    isAttacked = false;
}

void MoveCharacter::ConflictStart() {
    MyRb->SetVelocity({0, 0});
    StartRoutine(Conflict());
}

eng::Routine MoveCharacter::Conflict() {
    conflictforce = Damping::Knock;
    co_await eng::NextFrame();
    // With the wait above this makes six frames, counted in frames and not seconds: 0.1 s at 60
    // per second, half that at 120.
    for (int i = 0; i < 5; ++i) co_await eng::NextFrame();
    conflictforce = Damping::Normal;
}

void MoveCharacter::BarsInit() {
    // The 20 pips are one row, health first and shield after it. With MaxHP 3 and MaxSP 2, pips 0
    // to 2 are white, 3 and 4 cyan, and 5 to 19 hidden.
    for (int i = 0; i < MaxHP && i < 20; ++i) {
        HPBars[i]->SetActive(true);
        HPBarsI[i]->color = {1, 1, 1, 1};
    }
    for (int i = 0; i < MaxSP && MaxHP + i < 20; ++i) {
        HPBars[MaxHP + i]->SetActive(true);
        HPBarsI[MaxHP + i]->color = Cyan;
    }
    for (int i = MaxHP + MaxSP; i < 20; ++i) HPBars[i]->SetActive(false);
    for (int i = 0; i < MaxST && i < 8; ++i) {
        STBars[i]->SetActive(true);
        STBarsI[i]->color = Yellow;
    }
    for (int i = MaxST; i < 8; ++i) STBars[i]->SetActive(false);
    HPBarsRefresh();
    STBarsRefresh();
}

void MoveCharacter::HPBarsRefresh() {
    if (HP <= 0) {
        GameManager* gm = GameManager::GM;
        // The check that the screen is not yet open keeps the once-a-second refresh from
        // restarting the music.
        if (gm && gm->ResultUI && !gm->ResultUI->activeInHierarchy()) {
            gm->ResultUI->SetActive(true);
            PlayGameOverMusic(*gm);
        }
        return;
    }
    // Health points above MaxHP have no pips of their own.
    int shownHP = std::min(HP, MaxHP);
    // Lit pips take the front sibling places and spent ones go last, so no gap opens between
    // health and shield. With HP 2 of 3 and SP 1 of 2, pips 0, 1 and 3 take places 0, 1 and 2,
    // while pips 2 and 4 turn transparent at the end.
    for (int i = 0; i < shownHP; ++i) {
        HPBarsI[i]->color = {1, 1, 1, 1};
        HPBars[i]->transform()->SetSiblingIndex(i);
    }
    for (int j = 0; j < MaxHP - shownHP; ++j) {
        int pip = shownHP + j;
        HPBarsI[pip]->color = HPBarsI[pip]->color.withAlpha(0);
        HPBars[pip]->transform()->SetAsLastSibling();
    }
    for (int j = 0; j < SP && MaxHP + j < 20; ++j) {
        HPBarsI[MaxHP + j]->color = Cyan;
        HPBars[MaxHP + j]->transform()->SetSiblingIndex(shownHP + j);
    }
    for (int j = 0; j < MaxSP - SP && MaxHP + SP + j < 20; ++j) {
        int pip = MaxHP + SP + j;
        HPBarsI[pip]->color = HPBarsI[pip]->color.withAlpha(0);
        HPBars[pip]->transform()->SetAsLastSibling();
    }
}

void MoveCharacter::STBarsRefresh() {
    int n = static_cast<int>(ST);
    for (int i = 0; i < n && i < 8; ++i) {
        STBarsI[i]->color = Yellow;
        STBars[i]->name = "Yellow" + std::to_string(i);
    }
    for (int j = std::max(n, 0); j < MaxST && j < 8; ++j) {
        STBarsI[j]->color = {1, 1, 1, 0};
        STBars[j]->name = "blank" + std::to_string(j);
    }
    // The pip being refilled shows the fraction as its opacity. At ST 1.4 of 3, pip 0 is yellow,
    // pip 1 is white at alpha 0.4 and pip 2 stays blank.
    if (ST < static_cast<float>(MaxST)) {
        int k = static_cast<int>(static_cast<double>(ST) - 0.00000001);
        if (k >= 0 && k < 8) {
            STBarsI[k]->color = {1, 1, 1, ST - static_cast<float>(n)};
            STBars[k]->name = "unFulfilled";
        }
    }
}

eng::Routine MoveCharacter::BarsInitEvery1sec() {
    for (;;) {
        // HP is public, so a change made without a refresh still shows, or ends the run, within
        // about a second.
        HPBarsRefresh();
        co_await eng::WaitSeconds(1);
    }
}

void MoveCharacter::Dead() {
    GameManager* gm = GameManager::GM;
    // An open result screen means the end was already handled, so repeated calls do nothing.
    if (!gm || !gm->ResultUI || gm->ResultUI->activeInHierarchy()) return;
    PlayGameOverMusic(*gm);
    gm->ResultUI->SetActive(true);
    // The day's run stands beside the saved game: its end leaves that run as it was.
    if (daily::Active()) return;
    std::string path = RoundKeys::SaveFilePath();
    // Removes the save so that the finished run cannot be continued from it.
    if (eng::Files::Exists(path)) eng::Files::Delete(path);
}

void MoveCharacter::Pause() {
    // A flag and not a count: one unPause ends the pause however many times Pause was called.
    if (GameManager::GM) GameManager::GM->isPaused = true;
}

void MoveCharacter::unPause() {
    if (GameManager::GM) GameManager::GM->isPaused = false;
}
