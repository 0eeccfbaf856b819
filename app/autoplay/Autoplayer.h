#pragma once
// The built-in player. Each frame it looks at the game as the console's dump shows it and
// plays through the controls a person uses: the sticks and the buttons, tapped through the
// UI by the console's own commands. It never reaches into components.
//
//   autoplay::Autoplayer bot({.immortal = false, .rounds = 100, .seed = 7});
//   while (!bot.done()) {
//       bot.BeforeFrame();
//       eng::Engine::Frame(1.0 / 60.0);
//       bot.AfterFrame(measuredSeconds);
//   }
//   bot.Finish();  // fills the report's closing figures
//
// It owns its console instance and its random generator (apart from the game's, so the
// game's randomness is the same with and without it deciding).
#include <functional>
#include <random>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayReport.h"
#include "app/console/Console.h"
#include "game/hints/HintBook.h"

namespace autoplay {

struct Settings {
    bool immortal = false;  // test set-up: the character's health is topped up every frame
    int rounds = 100;       // stop once a round past this one loads
    unsigned long long seed = 0;
    double stuckSeconds = 600;  // a round still running after this much game time is a hang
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
    // The sections of the dump it reads each frame (and the events, which it takes).
    static const console::DumpSections& SectionsRead();

  private:
    using Json = nlohmann::ordered_json;

    void Act(const Json& state);
    void Menus(const Json& state);
    void Fight(const Json& state);
    void Watch(const Json& state);
    bool Press(const std::string& button);
    void Send(const std::string& line);
    std::string Handle(const std::string& line);
    void End(std::string why);

    Settings settings_;
    hint_book::Quiet quietHints_;  // the hints teach people, not the bot
    console::Console console_;
    std::function<void(const std::string&)> listener_;
    std::mt19937 rng_;
    Report report_;
    long long frame_ = 0;
    std::string scene_;
    int round_ = 0;
    double roundSeconds_ = 0;
    int lastHealth_ = -1;
    int hitsSeen_ = 0;
    int attackHeldFrames_ = 0;  // >0 while the attack stick is held
    int dodgeCooldown_ = 0;
    int framesSinceAttack_ = 0;  // a long wait for the perfect shove ends in any shove
    bool resultShown_ = false;
    bool lobbyShopping_ = true;
    bool sawPlay_ = false;
};

}  // namespace autoplay
