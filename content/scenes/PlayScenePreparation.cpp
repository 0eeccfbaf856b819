// What the play scene needs made before it opens, in steps of about equal weight for the
// lobby's loading bar: the pictures of the arena, the monsters and the player, the
// synthesised music and effects, and the animator controllers. Each step only makes what
// is not made yet, so a second load runs through them at once.
#include "content/arena/ArenaArt.h"
#include "content/monsters/FxArt.h"
#include "content/monsters/MobArt.h"
#include "content/monsters/MonsterContent.h"
#include "content/player/HudArt.h"
#include "content/player/PlayerArt.h"
#include "content/player/PlayerContent.h"
#include "content/scenes/Scenes.h"
#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "content/sound/SoundBank.h"

namespace content {

namespace {

constexpr int kMobKinds = 20;
constexpr int kKindsPerStep = 3;

void ArenaPictures() {
    Backdrops();
    FloorPicture();
    BannerPicture();
    ToastPicture();
    SeedIcon();
}

void MobPictures(int firstKind) {
    using mobart::Pose;
    for (int kind = firstKind; kind < firstKind + kKindsPerStep && kind < kMobKinds; ++kind)
        for (Pose pose : {Pose::Idle, Pose::Breathe, Pose::Step, Pose::Attack, Pose::Skill,
                          Pose::Hurt, Pose::Down})
            mobart::Body(kind, pose);
}

void MonsterExtras() {
    MobAnimatorBank();
    WeaponBank();
    mobart::Shadow();
    fxart::Ball();
    fxart::Bolt();
    fxart::HoleWarning();
    fxart::HoleOpen();
}

void CharacterPictures() {
    using player_art::Pose;
    for (Pose pose : {Pose::Stand, Pose::Step, Pose::Dash, Pose::Tuck}) player_art::Character(pose);
    player_art::CharacterFlash();
    player_art::Shield();
    player_art::ShieldBubble();
    player_art::ChargeGlow();
    player_art::Beam();
    player_art::AimLine();
    player_art::Bullet();
    player_art::DashStreak();
    player_art::ShieldBurst();
    player_art::Spark();
    player_art::Shadow();
}

void PlayerWeapons() {
    for (int kind = 0; kind < 8; ++kind)
        for (int rank = 0; rank < 3; ++rank) player_art::Weapon(kind, rank);
    WeaponAnimatorBank();
}

void HudPictures() {
    namespace art = hud_art;
    art::HeartPip();
    art::HeartSlot();
    art::StaminaPip();
    art::StaminaSlot();
    art::StickBase();
    art::StickKnob(false);
    art::StickKnob(true);
    art::ButtonDisc();
    art::DodgeIcon();
    art::ShieldIcon();
    art::Disc();
    art::BannerPlate();
}

}  // namespace

std::vector<eng::SceneManager::Step> PlayScenePreparation() {
    std::vector<eng::SceneManager::Step> steps{ArenaPictures};
    for (int track = 0; track < synth::kTrackCount; ++track)
        steps.push_back([track] { MusicTrack(track); });
    steps.push_back([] { SoundEffects(); });
    for (int kind = 0; kind < kMobKinds; kind += kKindsPerStep)
        steps.push_back([kind] { MobPictures(kind); });
    steps.push_back(MonsterExtras);
    steps.push_back(CharacterPictures);
    steps.push_back(PlayerWeapons);
    steps.push_back(HudPictures);
    return steps;
}

}  // namespace content
