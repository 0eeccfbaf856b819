#pragma once
// How many of the screen's pixels a page draws, chosen from the frame times it measures.
// A canvas that the device cannot fill in time (software WebGL, a weak GPU at pixel ratio
// 3) is drawn with fewer pixels and stretched by the browser; never with fewer than one
// pixel per CSS pixel, the sharpness of a page's own text on an ordinary screen, so the
// game's text stays as legible as the page around it.
//
// Verdicts come once a window of frames, from a percentile of its frame times: a single
// slow frame (a picture drawn, a garbage collection) moves nothing, a sustained shortfall
// steps down. A step up that cannot keep time is taken back and that level is not tried
// again for the rest of the session: each try costs a slow frame and a visible change of
// sharpness.
//
//   ResolutionScale scale(devicePixelRatio);
//   if (scale.AddFrame(dt, 1.0 / 60)) ResizeCanvas(scale.ratio());
#include <vector>

namespace app {

class ResolutionScale {
  public:
    explicit ResolutionScale(double deviceRatio);

    // Canvas pixels per CSS pixel to draw at: the device's ratio or one of the steps
    // below it, never below 1 (nor above the device's ratio, if that is less than 1).
    double ratio() const;
    // One frame's measured seconds against the frame time the game asks for; true when
    // ratio() changed.
    bool AddFrame(double seconds, double targetSeconds);

  private:
    bool Verdict(double targetSeconds);
    void Change(int level);

    int levels_;       // steps from the device's ratio down to the floor
    int level_ = 0;    // 0: the device's ratio
    int highest_ = 0;  // the best level still worth trying: above it a step up has failed
    double deviceRatio_;
    std::vector<double> window_;  // the frames measured since the last verdict
    double clock_ = 0;            // seconds of counted frames
    double lastChangeAt_ = 0;
    bool onTrial_ = false;  // the last change was a step up that has not yet kept time
};

}  // namespace app
