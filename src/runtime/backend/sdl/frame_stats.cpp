/*
 * Records each frame's update and draw seconds at the same index of two vectors and turns them
 * into millisecond percentiles on request. Percentile sorts its own copy, so the recorded order,
 * which pairs the two vectors, is untouched.
 */
#include "runtime/backend/sdl/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

double Percentile(std::vector<double> values, double percentile) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double p = std::clamp(percentile, 0.0, 100.0);
  // Nearest rank, counted from 1: five values at 50 give ceil(2.5) = 3, the third smallest.
  // Percentile 0 gives rank 0, which the clamp lifts to the smallest value.
  const auto rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1] * 1000.0;
}

}  // namespace

void FrameStats::Add(double updateSeconds, double drawSeconds) {
  update_.push_back(updateSeconds);
  draw_.push_back(drawSeconds);
}

double FrameStats::FrameMs(double percentile) const {
  std::vector<double> total(update_.size());
  // Added per frame before ranking, because the slowest update and the slowest drawing may fall in
  // different frames.
  for (size_t i = 0; i < total.size(); ++i) total[i] = update_[i] + draw_[i];
  return Percentile(std::move(total), percentile);
}

double FrameStats::UpdateMs(double percentile) const { return Percentile(update_, percentile); }
double FrameStats::DrawMs(double percentile) const { return Percentile(draw_, percentile); }

std::string FrameStats::Summary() const {
  return fmt::format("{} frames: {:.2f} ms median, {:.2f} ms 99th percentile (update {:.2f} / draw {:.2f} ms median)",
                     frames(), FrameMs(50), FrameMs(99), UpdateMs(50), DrawMs(50));
}

}  // namespace rt::sdl
