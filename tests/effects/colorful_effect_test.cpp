// The colourful piece's lightning, as the match engine plays it for a colour of the board.
#include <gtest/gtest.h>

#include <vector>

#include "effects/effect_name.h"
#include "effects/line_flash_move.h"
#include "effects/line_renderer.h"
#include "effects_fixture.h"
#include "runtime/core/scene.h"

namespace effects_test {
namespace {

using Tessera::EffectName;
using Tessera::GameState;

// One step of the run. It serves as the timing tolerance below, since a sound can only start on a
// frame.
constexpr float kFrame = 1.0f / 60.0f;

class ColorfulEffectTest : public EffectsTest {
 protected:
  // Ten cells of a board, up to about five units away from the piece at the origin.
  static std::vector<rt::Vec3> TenCells() {
    std::vector<rt::Vec3> cells;
    // x grows with i while y cycles through four rows, so i = 0 gives (-2.048, 0.512) and i = 9
    // gives (2.56, 1.024). Since y starts at 0.512, no cell falls on the piece itself.
    for (int i = 0; i < 10; ++i)
      cells.push_back({0.512f * static_cast<float>(i - 4), 0.512f * static_cast<float>(i % 4 + 1), 0});
    return cells;
  }

  // Collects the pool root's direct children by name, both the copies in use and the idle ones, so
  // its size is the number of copies made so far. A missing root gives an empty list.
  std::vector<rt::GameObject*> PooledCopies(std::string_view name) {
    std::vector<rt::GameObject*> found;
    rt::GameObject* root = run.scene().Find("GameManager/ObjectPool");
    for (size_t i = 0; root != nullptr && i < root->childCount(); ++i) {
      if (root->GetChild(i).name() == name) found.push_back(&root->GetChild(i));
    }
    return found;
  }
};

TEST_F(ColorfulEffectTest, ALightningToTenCellsStartsItsLinesApartAndFinishesAfterTwoSeconds) {
  const std::vector<rt::Vec3> cells = TenCells();
  int calls = 0;
  // The state and the flag are checked with no frame in between, so both must be set before this
  // call returns.
  effects->PlayColorfulEffect({0, 0, 0}, cells, [&] { ++calls; });
  EXPECT_EQ(states, std::vector<GameState>{GameState::TWEENING});
  EXPECT_EQ(tweenFlags, std::vector<bool>{true});

  run.StepFrames(114);  // 1.9 s: every line has reached its cell and lit its spark
  const std::vector<rt::GameObject*> lines = PooledCopies(EffectName::COLORFUL_FLY);
  ASSERT_EQ(lines.size(), 10u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto* mover = lines[i]->GetComponent<Tessera::LineFlashMove>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->Running());
    const std::vector<rt::Vec3>& drawn = lines[i]->GetComponent<Tessera::LineRenderer>()->positions;
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), rt::Vec3(mover->EndPos()));
    rt::GameObject* spark = mover->effect.Get();
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform().position(), rt::Vec3(mover->EndPos()));
  }

  run.StepFrames(5);  // 1.983 s
  // 119 frames have run by now and 121 at the next check. Frame 120 lands on 2.0 s itself, where
  // rounding could decide either way, so neither check rests on it.
  EXPECT_EQ(calls, 0);
  run.StepFrames(2);  // 2.017 s
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tweenFlags, (std::vector<bool>{true, false}));

  const std::vector<rt::PlayRecord> lighting = Plays("Sounds/sound_lighting");
  ASSERT_EQ(lighting.size(), 10u);
  for (size_t i = 0; i < lighting.size(); ++i) {
    // Lines start 0.15 s apart, so the tenth starts about 1.35 s after the first. The tolerance is
    // one frame plus a millisecond, because each start waits for the next frame.
    EXPECT_NEAR(lighting[i].time - lighting[0].time, 0.15 * static_cast<double>(i), kFrame + 1e-3) << i;
    EXPECT_FLOAT_EQ(lighting[i].volume, 0.7f);
  }
  EXPECT_EQ(Plays("Sounds/sound_clear_egg").size(), 1u);

  // The ten lines, the ten SAME_02 copies and the single COLORFUL copy must all be back by the
  // time the callback has run.
  EXPECT_EQ(pools->IdleCount(EffectName::COLORFUL_FLY), 10u);
  EXPECT_EQ(pools->IdleCount(EffectName::SAME_02), 10u);
  EXPECT_EQ(pools->IdleCount(EffectName::COLORFUL), 1u);
  EXPECT_EQ(effects->RunningCount(), 1u);  // the closing burst at the piece
  EXPECT_EQ(log().Count(rt::LogLevel::Error), 0u);
}

TEST_F(ColorfulEffectTest, ANewLightningReusesThePutAwayLines) {
  effects->PlayColorfulEffect({0, 0, 0}, TenCells(), [] {});
  // This runs past the two-second end, so the ten lines are idle. A line still in use would make
  // the pool build another copy and raise the count below.
  run.Advance(2.1f);
  const std::vector<rt::GameObject*> before = PooledCopies(EffectName::COLORFUL_FLY);
  effects->PlayColorfulEffect({1, 1, 0}, {{2, 2, 0}}, [] {});
  EXPECT_EQ(PooledCopies(EffectName::COLORFUL_FLY).size(), before.size());
  // The single line is back by now, which makes all ten idle again.
  run.Advance(1.2f);
  EXPECT_EQ(pools->IdleCount(EffectName::COLORFUL_FLY), 10u);
}

// With no cells the end falls between frame 58 (0.967 s) and frame 61 (1.017 s). The null callback
// must be skipped without skipping the clearing of the flag.
TEST_F(ColorfulEffectTest, WithoutCellsItEndsAfterOneSecondAndItsFlagIsClearedEvenWithoutCallback) {
  effects->PlayColorfulEffect({0, 0, 0}, {}, nullptr);
  run.StepFrames(58);
  EXPECT_EQ(tweenFlags, std::vector<bool>{true});
  run.StepFrames(3);
  EXPECT_EQ(tweenFlags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Plays("Sounds/sound_clear_egg").empty());
  EXPECT_TRUE(Plays("Sounds/sound_lighting").empty());
}

TEST_F(ColorfulEffectTest, AnInactiveManagerCallsBackAtOnce) {
  effects->gameObject().SetActive(false);
  bool called = false;
  effects->PlayColorfulEffect({0, 0, 0}, TenCells(), [&] { called = true; });
  // No frame has run, so the callback must come from inside the call. A caller that waits for it
  // is not left hanging, and the tween flag is never raised.
  EXPECT_TRUE(called);
  EXPECT_TRUE(tweenFlags.empty());
}

}  // namespace
}  // namespace effects_test
