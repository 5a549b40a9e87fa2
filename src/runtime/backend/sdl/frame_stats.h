// How long frames take: the game step (update, routines, tweens) and the drawing, per frame, for the
// programs' --stats output and the performance notes.
#pragma once

#include <string>
#include <vector>

namespace rt::sdl {

class FrameStats {
 public:
  // One frame's work in seconds; the wait for the display is not part of it.
  void Add(double updateSeconds, double drawSeconds);

  size_t frames() const { return update_.size(); }
  // Milliseconds at a percentile (0–100, nearest rank) of whole frames (update + draw), of the update
  // alone and of the drawing alone. 0 without frames.
  double FrameMs(double percentile) const;
  double UpdateMs(double percentile) const;
  double DrawMs(double percentile) const;

  // "600 frames: 4.10 ms median, 6.95 ms 99th percentile (update 1.02 / draw 3.01 ms median)".
  std::string Summary() const;

 private:
  std::vector<double> update_;
  std::vector<double> draw_;
};

}  // namespace rt::sdl
