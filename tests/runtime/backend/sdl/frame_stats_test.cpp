#include "runtime/backend/sdl/frame_stats.h"

#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

TEST(FrameStats, MedianAndNinetyNinthPercentileOfWholeFrames) {
  FrameStats stats;
  EXPECT_EQ(stats.FrameMs(50), 0) << "no frames yet";
  // 99 quick frames and one slow one: the median stays quick, the 99th percentile is still quick,
  // the 100th is the slow frame.
  for (int i = 0; i < 99; ++i) stats.Add(0.001, 0.002);
  stats.Add(0.010, 0.040);
  EXPECT_EQ(stats.frames(), 100u);
  EXPECT_NEAR(stats.FrameMs(50), 3.0, 1e-9);
  EXPECT_NEAR(stats.FrameMs(99), 3.0, 1e-9);
  EXPECT_NEAR(stats.FrameMs(100), 50.0, 1e-9);
  EXPECT_NEAR(stats.UpdateMs(50), 1.0, 1e-9);
  EXPECT_NEAR(stats.DrawMs(100), 40.0, 1e-9);
  EXPECT_EQ(stats.Summary(), "100 frames: 3.00 ms median, 3.00 ms 99th percentile (update 1.00 / draw 2.00 ms median)");
}

}  // namespace
}  // namespace rt::sdl
