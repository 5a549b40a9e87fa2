/*
 * Checks shake and punch motions in two ways: as tweens moving a transform, and as plain functions
 * that turn progress into an offset from the start. The tween tests step an App and watch how far
 * the value strays and where it ends. The function tests sample the way points, which lie at equal
 * steps of progress, and need no App.
 */
#include "runtime/tween/tween_paths.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/tween/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace rt {
namespace {

using detail::PunchOffset;
using detail::ShakeOffset;

TEST(TweenPaths, ShakesAndPunchesEndWhereTheyStartedAndStayWithinTheirStrength) {
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<Vec3(Transform&)> read;
    float reach;  // the largest offset the path may take
  };
  const ShakeDef shake{.duration = 0.5f, .strength = 0.2f, .vibrato = 10, .randomness = 90, .fadeOut = true};
  // The punch moves x and y by 0.3 each, so its reach is the diagonal, 0.3 * sqrt(2), or about
  // 0.424.
  const Case cases[] = {
      {"shake position", [&](Transform& t) { return Tweens::ShakePosition(t, shake); },
       [](Transform& t) { return t.localPosition(); }, 0.2f},
      {"shake scale", [&](Transform& t) { return Tweens::ShakeScale(t, shake); },
       [](Transform& t) { return t.localScale(); }, 0.2f},
      {"punch scale",
       [](Transform& t) {
         return Tweens::PunchScale(
             t, {.punch = {0.3f, 0.3f, 0}, .duration = 0.5f, .vibrato = 10, .elasticity = 0.5f});
       },
       [](Transform& t) { return t.localScale(); }, 0.3f * 1.41422f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    Transform& transform = app.scene().CreateObject("camera").transform();
    transform.SetLocalPosition({1, 2, -10});
    transform.SetLocalScale({1, 1, 1});
    const Vec3 start = c.read(transform);
    bool done = false;
    c.start(transform).OnComplete([&] { done = true; });
    float farthest = 0;
    while (!done) {
      app.StepFrames(1);
      const Vec3 offset = c.read(transform) - start;
      EXPECT_EQ(offset.z, 0);
      farthest = std::max(farthest, offset.Length());
    }
    // Compared exactly, so that repeated shakes cannot leave a small drift behind.
    EXPECT_EQ(c.read(transform), start);
    // Rules out a path that hardly moves, which would pass the other checks. For a reach of 0.2
    // the offset has to exceed 0.05.
    EXPECT_GT(farthest, c.reach / 4);
    EXPECT_LE(farthest, c.reach + 1e-5f);
  }
}

TEST(TweenPaths, ShakesFollowTheGameSeed) {
  auto path = [](uint32_t seed) {
    App app;
    // Random is shared by the whole game, so it is seeded before the shake is created; both runs
    // then draw the same numbers.
    Random::Get().Seed(seed);
    Transform& transform = app.scene().CreateObject("camera").transform();
    Tweens::ShakePosition(transform, {.duration = 0.6f, .strength = 0.05f});
    std::vector<Vec3> points;
    // 36 frames of 1/60 s are 0.6 s, the full length of the shake.
    for (int frame = 0; frame < 36; ++frame) {
      app.StepFrames(1);
      points.push_back(transform.localPosition());
    }
    return points;
  };
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
}

TEST(TweenPaths, ShakeSwingsBackAndShrinksWhenFadingOut) {
  // Way point k of n sits at progress k / n.
  constexpr int kSwings = 10;
  auto at = [](int k, float randomness, bool fadeOut) {
    return ShakeOffset(1, kSwings, randomness, fadeOut, 1234, static_cast<float>(k) / kSwings);
  };
  // Stops with k + 1 at 9, because way point 10 is back at the start and has no swing to compare.
  for (int k = 1; k + 1 < kSwings; ++k) {
    // Without randomness every swing points straight back along the previous one.
    const Vec3 sum = at(k, 0, false) + at(k + 1, 0, false);
    EXPECT_NEAR(sum.Length(), 0, 1e-5f) << k;
    // Randomness turns a swing but does not change its length.
    EXPECT_NEAR(at(k, 90, false).Length(), 1, 1e-5f) << k;
    // The fade is linear in k: way point 3 of 10 keeps 7/10 of the strength.
    EXPECT_NEAR(at(k, 90, true).Length(), static_cast<float>(kSwings - k) / kSwings, 1e-5f) << k;
  }
}

TEST(TweenPaths, PunchOvershootsBackByItsElasticity) {
  const Vec3 punch{0.08f, 0.08f, 0.08f};
  constexpr int kSwings = 8;
  auto at = [&](int k) { return PunchOffset(punch, kSwings, 0.5f, static_cast<float>(k) / kSwings); };
  EXPECT_EQ(at(0), Vec3{});
  EXPECT_EQ(at(1), punch);
  // The size drops by 1/8 per way point, from 8/8 at k = 1. Even points swing to the other side
  // and are also scaled by the elasticity: -0.08 * 0.5 * 7 / 8 = -0.035. Odd points are not, so k
  // = 3 gives 0.08 * 6 / 8 = 0.06.
  EXPECT_NEAR(at(2).x, -0.08f * 0.5f * 7 / 8, 1e-6f);
  EXPECT_NEAR(at(3).x, 0.08f * 6 / 8, 1e-6f);
  EXPECT_EQ(at(kSwings), Vec3{});
}

}  // namespace
}  // namespace rt
