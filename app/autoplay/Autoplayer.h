#pragma once
// The built-in player. Each frame it looks at the round in play (ArenaView) and at the
// screens (ScreenView), and plays through the controls a person uses:
// the sticks and the buttons, tapped through the UI by the console's own commands. It never
// writes into components.
//
//   autoplay::Autoplayer bot({.immortal = false, .rounds = 100, .seed = 7});
//   while (!bot.done()) {
//       bot.BeforeFrame();
//       eng::Engine::Frame(1.0 / 60.0);
//       bot.AfterFrame(measuredSeconds);
//   }
//   bot.Finish();  // fills the report's closing figures
//
// It owns its console instance and its random generator, seeded from the run's seed apart
// from the game's, so the game's randomness is the same with and without it deciding.
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "app/autoplay/ArenaView.h"
#include "app/autoplay/AttackChoice.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/Progress.h"
#include "app/autoplay/ScreenView.h"
#include "app/autoplay/Skill.h"
#include "app/console/Console.h"
#include "game/hints/HintBook.h"

namespace autoplay {

struct Settings {
    bool immortal = false;  // test set-up: the character's health is topped up every frame
    int rounds = 100;       // stop once a round past this one loads
    unsigned long long seed = 0;
    double stuckSeconds = 600;  // a round still running after this much game time is a hang
    Skill skill = Skill::Good;
};

class Autoplayer {
  public:
    explicit Autoplayer(Settings settings);

    void BeforeFrame();
    void AfterFrame(double frameSeconds);
    // A person took over: lifts whatever the bot holds.
    void HandBack();
    // Hears every console line the bot sends (a replay records them).
    void SetCommandListener(std::function<void(const std::string&)> listener) {
        listener_ = std::move(listener);
    }
    bool done() const { return !report_.ending.empty(); }
    void Finish();
    const Report& report() const { return report_; }

  private:
    void Act(const ScreenView& screens);
    void Menus(const ScreenView& screens);
    void Fight();
    void FightSeen(const ArenaView& seen);
    void Watch(const ScreenView& screens);
    void Move(eng::Vec2 direction);
    void Dodge(eng::Vec2 direction);
    void Attack(const AttackPlan& plan);
    bool Press(const std::string& button);
    void Send(const std::string& line);
    std::string Handle(const std::string& line);
    void End(std::string why);

    Settings settings_;
    hint_book::Quiet quietHints_;  // the hints teach people, not the bot
    SkillProfile skill_;
    console::Console console_;
    std::function<void(const std::string&)> listener_;
    std::mt19937 rng_;
    Report report_;
    ArenaReader reader_;
    std::deque<ArenaView> seen_;  // the last views, oldest first: a late player acts on the oldest
    Manner manner_;
    Progress progress_;
    long long frame_ = 0;
    long long fightFrames_ = 0;
    std::string scene_;
    int round_ = 0;
    double roundSeconds_ = 0;
    int lastHealth_ = -1;
    int hitsSeen_ = 0;
    bool attackHeld_ = false;
    bool moveHeld_ = false;
    int framesInVain_ = 0;  // frames the move stick has been held without the character walking
    int dodgeWait_ = 0;     // frames until the dodge button acts again
    int shieldWait_ = 0;    // frames until the shield button acts again
    int framesSinceAttack_ = 0;
    long long lastTarget_ = -1;
    bool resultShown_ = false;
    bool lobbyShopping_ = true;
    bool sawPlay_ = false;
};

}  // namespace autoplay
