#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/autoplay/Footing.h"
#include "app/autoplay/MenuChoices.h"
#include "app/autoplay/Steering.h"
#include "app/autoplay/Threats.h"
#include "game/player/MoveCharacter.h"

namespace autoplay {

namespace {

constexpr int kDodgeLockout = 62;  // the dodge button's second, and a frame to spare
// A fan's shots are dodged this many frames before they arrive (the dodge lasts 35, and the
// moment they leave is known to a few frames); the dodge is kept for them from a lockout
// before.
constexpr int kFanDodgeLead = 12;
constexpr int kFanWatch = kFanDodgeLead + kDodgeLockout;
constexpr int kFanKeep = 120;    // from the thrower's dash to its shots' arrival, and a spare
constexpr int kDashFrames = 24;  // a dash and its recoil, during which no button acts
constexpr int kShieldLockout = 12 * 60 + 2;
constexpr int kMannerFrames = 150;    // how long one seeded manner lasts
constexpr float kDodgeTravel = 4.0f;  // how far a dodge with the stick held carries
constexpr float kArrived = 0.2f;
constexpr int kPatienceFrames = 15 * 60;  // this long without an attack, any safe dash will do
constexpr float kDodgeNear = 3.3f;        // a strike from further off is a step's to avoid
// Frames with no foe hurt or gone: after the first count any dash that stays on the floor
// will do; after the second the player keeps no stamina back, and dodges only a knock that
// could throw it off.
constexpr int kStallImpatient = 6 * 60;
constexpr int kStallBold = 12 * 60;
// After this long without progress, or in a round this long, the player stops dodging
// altogether: a dodge for every strike, pin or fan, with foes that strike as often as the
// stamina comes back, is a fight that never ends.
constexpr int kStallStubborn = 30 * 60;
constexpr double kStubbornRoundSeconds = 150;
// A round that lasts this long drags however many blows land: the player hurries too.
constexpr double kLongRoundSeconds = 60;

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

std::string LastHitBy() {
    return MoveCharacter::MC ? MoveCharacter::MC->lastHitBy : std::string();
}

// Of the two ways across `line`, the one that leans inwards.
eng::Vec2 AcrossAndIn(eng::Vec2 at, eng::Vec2 line) {
    eng::Vec2 across{-line.y, line.x};
    const eng::Vec2 inward = (kArenaCentre - at).normalized();
    if (eng::Vec2::Dot(across, inward) < 0) across = -across;
    return (across + inward * 0.5f).normalized();
}

}  // namespace

Autoplayer::Autoplayer(Settings settings)
    : settings_(settings),
      skill_(ProfileOf(settings.skill)),
      rng_(static_cast<unsigned>(settings.seed * 2654435761u + 1)) {
    report_.residentKbAtStart = ResidentKb();
}

std::string Autoplayer::Handle(const std::string& line) {
    if (listener_) listener_(line);
    return console_.Handle(line);
}

void Autoplayer::Send(const std::string& line) {
    Handle(line);
}

bool Autoplayer::Press(const std::string& button) {
    auto reply = nlohmann::json::parse(Handle("press " + button), nullptr, false);
    return reply.is_object() && reply.value("ok", false);
}

void Autoplayer::End(std::string why) {
    if (report_.ending.empty()) report_.ending = std::move(why);
}

void Autoplayer::BeforeFrame() {
    if (done()) return;
    ++frame_;
    const ScreenView screens = ReadScreens();
    Watch(screens);
    if (!done()) Act(screens);
}

void Autoplayer::AfterFrame(double frameSeconds) {
    report_.frames = frame_;
    // The process's first frame opens the first scene: a start-up cost, not a stall.
    if (frame_ > 1)
        report_.longestFrameMs = std::max(report_.longestFrameMs, frameSeconds * 1000.0);
}

void Autoplayer::Watch(const ScreenView& screens) {
    scene_ = screens.scene;
    const int seeds = screens.seeds;
    if (report_.seedsAtStart < 0) report_.seedsAtStart = seeds;
    report_.seedsAtEnd = seeds;

    if (scene_ == "Ending") return End("cleared");
    if (scene_ != "PlayScene") {
        if (sawPlay_ && scene_ == "Setting") End("game over");
        return;
    }
    sawPlay_ = true;
    const int round = screens.round;
    if (round != round_) {
        round_ = round;
        roundSeconds_ = 0;
        progress_.Restart();
        report_.roundsReached = std::max(report_.roundsReached, round);
        if (round >= 0 && round <= 1000) {
            if (report_.residentKbByRound.size() <= static_cast<size_t>(round)) {
                report_.residentKbByRound.resize(round + 1, 0);
                report_.heapKbByRound.resize(round + 1, 0);
                report_.picturesKbByRound.resize(round + 1, 0);
                report_.frameByRound.resize(round + 1, 0);
            }
            report_.frameByRound[round] = frame_;
            report_.residentKbByRound[round] = ResidentKb();
            report_.heapKbByRound[round] = HeapKb();
            report_.picturesKbByRound[round] = PicturesKb();
        }
        if (round > settings_.rounds) return End("rounds reached");
    }
    if (!screens.paused) roundSeconds_ += 1.0 / 60.0 * screens.timeScale;
    if (roundSeconds_ > settings_.stuckSeconds)
        return End("stuck in round " + std::to_string(round));

    const MoveCharacter* mc = MoveCharacter::MC;
    if (!mc) return;
    // The character names what dealt each hit; a frame with several hits keeps the last name.
    const int health = mc->HP + mc->SP;
    if (mc->hitsTaken > hitsSeen_) {
        const int lost = lastHealth_ >= 0 ? std::max(0, lastHealth_ - health) : 0;
        report_.AddHit(round, frame_, lost, mc->lastHitBy);
    }
    hitsSeen_ = mc->hitsTaken;
    lastHealth_ = health;
    if (settings_.immortal && mc->HP < 20) {
        lastHealth_ = 20 + mc->SP;
        Send("set player.HP 20");
    }
}

void Autoplayer::Act(const ScreenView& screens) {
    if (scene_ == "Title") {
        Press("title");
    } else if (scene_ == "Setting") {
        if (screens.dialog) {
            Press("yes");
        } else if (lobbyShopping_) {
            // Spend what the last runs earned on the stats, cheapest first by trying each.
            for (int i = 0; i < 4; ++i) Press("stat" + std::to_string(i));
            lobbyShopping_ = false;
        } else {
            Press("start");
        }
    } else if (scene_ == "PlayScene") {
        Menus(screens);
    }
}

void Autoplayer::Menus(const ScreenView& screens) {
    const int seeds = screens.seeds;
    if (screens.result) {
        // The last boss's fall shows the same screen on the way to the credits.
        const bool cleared = screens.ending;
        if (!resultShown_ && !cleared) report_.deaths.push_back({round_, frame_, LastHitBy()});
        resultShown_ = true;
        HandBack();
        if (seeds >= 30 && Press("continue")) {
            ++report_.continues;
            resultShown_ = false;
        } else {
            Press("result");
        }
        return;
    }
    resultShown_ = false;
    if (screens.forceQuit) {
        Press("back");
        return;
    }
    // The cards come in a moment after the round's last kill; until they can be taken the
    // arena goes on around them, and so does the player.
    if (screens.cards) {
        const int card = ChooseCard(rng_);
        if ((card >= 0 && Press("pick" + std::to_string(card))) || Press("pass")) {
            HandBack();
            return;
        }
    }
    if (screens.upgrades) {
        const int slot = ChooseUpgrade(seeds);
        if (slot >= 0) Press("upgrade" + std::to_string(slot));
        if (Press("upgradedone")) {
            HandBack();
            return;
        }
    }
    // A thumb on a stick under a screen would hold nothing: lift both first.
    if (screens.intro) {
        HandBack();
        Press("intro");
        return;
    }
    if (screens.paused) {
        HandBack();
        Press("resume");
        return;
    }
    Fight();
}

void Autoplayer::Fight() {
    std::optional<ArenaView> now = reader_.Read();
    if (!now) return;
    if (dodgeWait_ > 0) --dodgeWait_;
    if (shieldWait_ > 0) --shieldWait_;
    if (++fightFrames_ % kMannerFrames == 1) {
        manner_.standoff = std::uniform_real_distribution<float>(1.3f, 1.9f)(rng_);
        manner_.side = rng_() % 2 ? 1 : -1;
    }
    progress_.See(*now);
    seen_.push_back(std::move(*now));
    while (seen_.size() > static_cast<size_t>(skill_.lateFrames) + 1) seen_.pop_front();
    FightSeen(seen_.front());
}

void Autoplayer::FightSeen(const ArenaView& seen) {
    const Me& me = seen.me;
    ++framesSinceAttack_;
    // A dash or a dodge under way, a stun or a frozen world: the sticks do nothing now.
    if (me.dashing || me.dodging || me.stunned || seen.frozen) return;

    const Threats threats = ReadThreats(seen);
    const float safe = settings_.immortal ? kArenaRadius - 0.9f : SafeRadius(threats);
    const int stalled = progress_.stalledFrames();
    manner_.impatient = framesSinceAttack_ > kPatienceFrames || stalled > kStallImpatient;
    manner_.bold = stalled > kStallBold || roundSeconds_ > kLongRoundSeconds;
    AttackPlan plan = ChooseAttack(seen, threats, skill_, manner_, lastTarget_);
    if (plan.target) lastTarget_ = plan.target->id;
    // A fan of shots costs up to five points: the dodge it takes is kept for it from the
    // moment its thrower dashes (the dash itself costs one), and no dash is begun that could
    // be under way when it comes. In a round that drags, blows come first: only stamina to
    // spare beyond a blow goes on the fan.
    const bool stubborn = stalled > kStallStubborn || roundSeconds_ > kStubbornRoundSeconds;
    const bool fanDue =
        skill_.dodges && !stubborn && threats.fan && threats.fanArrives <= kFanWatch;
    const bool fanKept = skill_.dodges && !manner_.bold &&
                         ((threats.fan && threats.fanArrives <= kFanKeep) ||
                          (threats.strike && ThrowsFans(*threats.strike)));
    if (fanDue) {
        const float dodgeFrom = manner_.bold ? static_cast<float>(me.staminaPerAttack) + 1 : 1;
        if (dodgeWait_ == 0 && me.stamina >= dodgeFrom && threats.fanArrives <= kFanDodgeLead) {
            const eng::Vec2 way = AcrossAndIn(me.at, (me.at - threats.fan->at).normalized());
            return Dodge(OnFloor(me.at + way * kDodgeTravel, 0.8f)
                             ? way
                             : (kArenaCentre - me.at).normalized());
        }
        if (!manner_.bold && (threats.fanArrives <= kFanDodgeLead + kDashFrames ||
                              me.stamina < static_cast<float>(me.staminaPerAttack) + 1))
            plan.strike = false;
    }
    const bool pinned = skill_.guardsFooting && Pinned(seen, threats);
    const bool counter = plan.strike && plan.target == threats.strike && !IsGun(me.weaponKind);

    // A dodge costs the stamina of an attack: it is worth it when a hit would cost health
    // (the shield points are spent) or when the knock could carry the character off.
    const bool hitCostly = manner_.bold ? KnockThrowsOff(me, threats) : HitCostly(me, threats);
    // In a hurry, a blow in hand goes before a dodge.
    const bool blowFirst = manner_.bold && plan.strike && !IsGun(me.weaponKind);
    // With a fan coming, only a knock that could throw the character off is worth its dodge.
    const bool worthDodging = fanKept ? KnockThrowsOff(me, threats) : hitCostly;
    if (skill_.dodges && dodgeWait_ == 0 && me.stamina >= 1 && !counter && !blowFirst &&
        worthDodging && !stubborn) {
        if (threats.strike && eng::Vec2::Distance(threats.strike->at, me.at) <
                                  std::min(kDodgeNear, LungeReach(*threats.strike))) {
            const eng::Vec2 line = (me.at - threats.strike->at).normalized();
            const eng::Vec2 way = AcrossAndIn(me.at, line);
            if (OnFloor(me.at + way * kDodgeTravel, 0.8f)) return Dodge(way);
        } else if (threats.shotComing && threats.shotSeconds < 0.3f) {
            const eng::Vec2 way = AcrossAndIn(me.at, threats.shotHeading);
            if (OnFloor(me.at + way * kDodgeTravel, 0.8f)) return Dodge(way);
        } else if (pinned) {
            // Through the crowd: nothing touches a dodging character.
            return Dodge((kArenaCentre - me.at).normalized());
        }
    }
    if (skill_.shields && shieldWait_ == 0) {
        // A shield holds the character in place: against a shot's push, or a pin it cannot
        // dodge out of.
        const bool nearRim = DistanceFromCentre(me.at) > safe - 0.8f;
        if ((threats.shotComing && threats.shotSeconds > 0.3f) ||
            (nearRim && (pinned || threats.strike))) {
            Press("shield");
            shieldWait_ = kShieldLockout;
        }
    }

    if (!skill_.guardsFooting) {
        // Straight at the target; back to the middle only once the rim is close.
        eng::Vec2 want = plan.standAt - me.at;
        if (DistanceFromCentre(me.at) > kArenaRadius - 1.4f) want = kArenaCentre - me.at;
        Move(want.magnitude() > kArrived ? want.normalized() : eng::Vec2{});
    } else if (pinned) {
        // No dodge in hand: step out sideways around the crowd, never into it.
        Move(ChooseStep(seen, safe, me.at + BreakAway(seen, threats, manner_.side) * 2, false, -1));
    } else {
        // Without the stamina for an attack, room from every foe is worth more than a target.
        const bool keepAway = !IsGun(me.weaponKind) &&
                              me.stamina < static_cast<float>(me.staminaPerAttack) + plan.reserve;
        const long long target = keepAway || !plan.target ? -1 : plan.target->id;
        Move(ChooseStep(seen, std::max(safe, plan.roam), plan.standAt, keepAway, target));
    }
    Attack(plan);
}

void Autoplayer::Move(eng::Vec2 direction) {
    // A stick pressed while something covered it holds nothing: a person would lift the
    // thumb and press again.
    const bool heldInVain = moveHeld_ && !seen_.back().me.walking && ++framesInVain_ > 2;
    if (direction.magnitude() < 1e-3f || heldInVain) {
        Send("stick move up");
        moveHeld_ = false;
        framesInVain_ = 0;
        return;
    }
    if (seen_.back().me.walking) framesInVain_ = 0;
    Send("stick move " + Number(direction.x) + " " + Number(direction.y));
    moveHeld_ = true;
}

void Autoplayer::Dodge(eng::Vec2 direction) {
    // The dodge carries the character the way the move stick points.
    Move(direction);
    if (Press("dodge")) dodgeWait_ = kDodgeLockout;
}

void Autoplayer::Attack(const AttackPlan& plan) {
    if (!plan.target) {
        if (attackHeld_) Send("stick attack up");
        attackHeld_ = false;
        return;
    }
    const std::string aim = Number(plan.aim.x * 0.9f) + " " + Number(plan.aim.y * 0.9f);
    if (plan.charge || plan.strike) {
        Send("stick attack " + aim);
        attackHeld_ = true;
    }
    if (plan.strike) {
        Send("stick attack up");
        attackHeld_ = false;
        framesSinceAttack_ = 0;
    }
}

void Autoplayer::HandBack() {
    Send("stick move up");
    moveHeld_ = false;
    if (attackHeld_) Send("stick attack up");
    attackHeld_ = false;
}

void Autoplayer::Finish() {
    if (report_.ending.empty()) report_.ending = "stopped";
    report_.residentKbAtEnd = ResidentKb();
}

}  // namespace autoplay
