#pragma once
// The play scene's manager: start-up, the round loop (banner, background, stage map, spawn
// routine, boss rounds), music and sound effects, seeds, save points and leaving for the
// lobby. Every component reaches it through GameManager::GM.
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "game/rounds/GD.h"
#include "game/rounds/RoundKeys.h"
#include "game/rounds/SpawnDatum.h"
#include "game/weapons/WeaponData.h"

namespace eng {
class Animator;
class AnimatorController;
struct AudioClip;
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace eng

class Weaponandperkget;
class WeaponUpgradeUI;
class bossdetected;

class GameManager : public eng::Component {
  public:
    // Program-wide: they outlive the play scene.
    static GameManager* GM;
    static std::string abc;  // snapshot of the last save point; empty until the first one
    static std::vector<SpawnDatum> Loaded;
    static GD GameData;
    static inline const std::string SaveCode = RoundKeys::SaveCode;

    bool isPaused = false;
    std::vector<std::shared_ptr<const eng::AnimatorController>> MobAnimatorBank;
    std::vector<std::shared_ptr<const eng::AnimatorController>> WeaponAnimatorBank;
    const eng::Vec3 LaserPos0{8.58f, 0, 0};
    const eng::Vec3 LaserPos1{-8.58f, 0, 0};
    std::vector<std::shared_ptr<const eng::AudioClip>> SoundFiles;
    std::vector<std::shared_ptr<const eng::AudioClip>> BGMFiles;
    eng::AudioSource* BGMSource = nullptr;
    eng::AudioSource* SoundSource = nullptr;
    std::vector<eng::SpriteRef> BGImg;
    eng::SpriteRenderer* BG = nullptr;
    std::vector<eng::Template> Boss;  // boss templates; the class is ::Boss
    Weaponandperkget* WPG = nullptr;
    WeaponUpgradeUI* WUUI = nullptr;
    bossdetected* BossImg = nullptr;
    eng::GameObject* StartingScene = nullptr;
    eng::GameObject* ShowmeStageInfoObject = nullptr;
    eng::Template WebPrefab;
    eng::Template SpikePrefab;
    eng::Transform* TrapT = nullptr;
    eng::Template BulletTrap;
    eng::Template LaserTrap;
    eng::Template windTrap;
    eng::GameObject* ResultUI = nullptr;
    std::vector<eng::SpriteRef> WeaponBank;
    int StageNum = 1;
    eng::SpriteRef nullCardImage;
    bool isSpawnDone = false;
    eng::Template MobPrefab;
    eng::Template Hole;
    eng::Template BulletType2;
    eng::Template BulletType3;
    std::array<WeaponData, 2> MyWeapon{};
    std::vector<int> MyTrait;
    int monsterIkilled = 0;
    int monsterIkilledThisStage = 0;
    std::array<int, 4> statData{};
    eng::Text* Mygoldtxt = nullptr;
    eng::Text* Mygoldtxt2 = nullptr;
    int StageMonsternum = 0;
    eng::Text* RoundTXT = nullptr;
    eng::Animator* SRAni = nullptr;
    eng::GameObject* ForceQuitUI = nullptr;
    float chargespeed = 1;
    float PushBonus = 0;
    float AtkRangeBonus = 0;
    float DamageBonus = 0;
    float StunProbBonus = 0;
    int KillPts = INT_MAX;
    int KillPtsGained = INT_MIN;
    int CrisisDamageBonus = 0;
    float SpeedBonus = 0;

    // Scene objects the later screens fill, by the names the console reports them under.
    // The manager's typed fields above point into them once those screens exist.
    eng::GameObject* WPGObject = nullptr;
    eng::GameObject* WUUIObject = nullptr;
    eng::GameObject* BossImgObject = nullptr;

    // Start-up, when the manager is created.
    void Awake() override;
    void OnDestroy() override;

    void LoadStage(int num);
    void LoadStage(int num, bool isBoss);
    eng::Routine Spawn();
    eng::Routine StartRound();
    eng::Routine Messageafterpointonesec();
    void SoundOutput(int num);
    void MM(int amt);
    void refreshtext();
    void Exit();
    void Realfilesave();
    // What the save button would do now: write the snapshot (true) or show the force-quit
    // panel. A new run has no snapshot of its own before round 11, and a run that is over
    // keeps nothing.
    bool SaveAccepted() const;
    // Weapon and perk bonuses; defined with the weapons (game/weapons/GameManagerSetting.cpp).
    void Setting();
    // Places the round's trap under TrapT.
    void TrapSummon();

    // Changes the music: stop, set the track, play it from the start.
    void PlayMusic(int track);

    // "Assets-{letter}-{num mod 20}" for an ordinary round.
    static std::string StageMapName(int num);

  private:
    // Shows "Stage data is damaged." and goes back to the lobby.
    void StageDataDamaged(const std::string& name, const std::string& why);
    bool stageDamaged = false;  // a round of this scene could not be loaded
};
