#pragma once
// How long the fight has gone without getting anywhere: no foe has lost health and none has
// gone (killed, or shoved off). A player that stalls takes more risk the longer it lasts.
//
//   autoplay::Progress progress;
//   progress.See(view);                  // once a frame in a round in play
//   if (progress.stalledFrames() > 600) ...
#include "app/autoplay/ArenaView.h"

namespace autoplay {

class Progress {
  public:
    void See(const ArenaView& view);
    // A new round: nothing is owed yet.
    void Restart();
    int stalledFrames() const { return stalled_; }

  private:
    long long foeHealth_ = -1;  // the foes' health put together, and each foe counted whole
    int stalled_ = 0;
};

}  // namespace autoplay
