#pragma once
// How many of the screen's pixels a page draws, chosen from the frame times it measures.
// A canvas that the device cannot fill in time (software WebGL, a weak GPU at pixel ratio
// 3) is drawn with fewer pixels and stretched by the browser; never with fewer than one
// pixel per CSS pixel, the sharpness of a page's own text on an ordinary screen, so the
// game's text stays as legible as the page around it.
//
//   ResolutionScale scale(devicePixelRatio);
//   if (scale.AddFrame(dt, 1.0 / 60)) ResizeCanvas(scale.ratio());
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
    void Change(int level);
    int levels_;     // steps from the device's ratio down to the floor
    int level_ = 0;  // 0: the device's ratio
    double deviceRatio_;
    double clock_ = 0;          // seconds of counted frames
    double windowSeconds_ = 0;  // the frames measured since the last verdict
    int windowFrames_ = 0;
    double lastChangeAt_ = 0;
    bool lastChangeWasUp_ = false;
    double upDelay_;  // on time for this long at a level before trying the next one up
};

}  // namespace app
