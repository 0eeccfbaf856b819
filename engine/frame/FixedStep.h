#pragma once
// The physics clock: the world always advances in steps of exactly 1/60 s, however long
// the frames are, so that every rule that runs once a physics step (contact damage, zone
// penalties, the touch rule) runs 60 times a second on a slow phone and on a fast one, and
// a long frame cannot carry a body through another in one stride.
//
//   FixedStep clock;
//   for (int i = clock.Take(Time::deltaTime, Time::timeScale); i > 0; --i)
//   world.Step(FixedStep::kStep);
//
// The frame's time is owed to the clock and paid in whole steps: 0 steps in a frame shorter
// than a step, several in a longer one, never more than kMostSteps for a frame of real time
// (what a hitch owes beyond that is dropped rather than caught up, which would make the
// next frame longer still); a game sped up by its time scale gets as many more.
// Frames of exactly 1/60 s, as headless runs take, are one step each.
namespace eng {

class FixedStep {
  public:
    // In single precision, as the frame's scaled time is: a headless frame owes one step
    // to the last bit and leaves nothing over.
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMostSteps = 4;
    // A frame measured a little short of a step (a display's timing jitter) still takes
    // it; the clock owes the difference to the next frame.
    static constexpr double kSlack = kStep / 8;

    // Adds a frame of `seconds` (game time, `timeScale` times the real time) and says how
    // many steps it pays for.
    int Take(float seconds, float timeScale = 1);
    void Reset() { owed_ = 0; }
    double owed() const { return owed_; }

  private:
    double owed_ = 0;
};

}  // namespace eng
