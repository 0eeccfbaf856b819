#pragma once
// Which of the display's frames (a page's animation frames) get a game frame. The game's
// frames keep to their own timeline: a display faster than the game's rate gets one
// every so often, and a display frame that comes a little early after a late one (the
// jitter of a busy machine) still gets its frame instead of waiting a whole display frame
// more.
namespace app {

class DisplayFrameGate {
  public:
    // The display frame at `nowMs`: true when a game frame is due. A target rate of 0 or
    // less runs every display frame.
    bool Due(double nowMs, int targetRate);
    // The next display frame runs a game frame and starts the timeline again (after the
    // loop starts, or the page was hidden).
    void Restart() { started_ = false; }

  private:
    bool started_ = false;
    double nextDueMs_ = 0;
};

}  // namespace app
