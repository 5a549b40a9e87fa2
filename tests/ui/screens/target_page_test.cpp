// The goal preview: its show sequence, the tap that skips it, and play beginning exactly once per show.
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "levels/level_info.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/image.h"
#include "ui/screens/goal_sprite.h"
#include "ui/screens/target_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Play counts as begun when the engine enters FALLING, so playBegun shows both that the preview
// handed over and how often.
class TargetPageTest : public ScreensTest {
 protected:
  // A level waiting for play to begin; every beginning sends the engine into its first fall.
  TargetPage& ShowPreview(const std::vector<Goal>& goals = {{0, 1, 4}, {3, 0, 2}}) {
    // Play leaves the engine in PLAYING, so the state is put back to NONE, where it stands before
    // the first fall.
    Play(FixtureLevel(1, goals)).SetGameState(GameState::NONE);
    // A test may show the preview again. Keeping the listening that is already active means each
    // fall is counted once.
    if (!subscription_.Active()) {
      subscription_ = LevelManager::Instance().OnGameStateChanged().Listen([this](GameState now, GameState) {
        if (now == GameState::FALLING) ++playBegun;
      });
    }
    return *BRUIPage::ShowPage<TargetPage>();
  }
  static const rt::GameObject& Frame(const TargetPage& page) { return At(page, "frame"); }
  static float Alpha(const TargetPage& page) { return Frame(page).GetComponent<rt::CanvasGroup>()->alpha; }
  static bool Showing(const TargetPage& page) { return page.gameObject()->activeSelf(); }

  int playBegun = 0;

 private:
  EventListening subscription_;
};

TEST_F(TargetPageTest, GoalsPopInStayAndShrinkAwayThenPlayBegins) {
  TargetPage& page = ShowPreview();
  EXPECT_FLOAT_EQ(Frame(page).transform().localScale().x, TargetPage::START_SCALE);
  EXPECT_EQ(Alpha(page), 0);

  // The extra 0.05 s carries through the whole test. After STAY_TIME the clock stands 0.05 s into
  // the pop-out, so the page still shows, and POP_OUT_TIME then ends 0.05 s past the finish.
  game_.Advance(TargetPage::POP_IN_TIME + 0.05f);
  EXPECT_NEAR(Frame(page).transform().localScale().x, 1, 1e-4f);
  EXPECT_NEAR(Alpha(page), 1, 1e-4f);
  game_.Advance(TargetPage::STAY_TIME);
  EXPECT_TRUE(Showing(page));
  EXPECT_EQ(playBegun, 0);

  game_.Advance(TargetPage::POP_OUT_TIME);
  EXPECT_FALSE(Showing(page));
  EXPECT_EQ(playBegun, 1);
  // Time runs on to catch a second beginning from a step left over in the sequence.
  game_.Advance(3);
  EXPECT_EQ(playBegun, 1);
}

TEST_F(TargetPageTest, ATapDuringThePopInBeginsPlayAtOnceAndTheSequenceNeverEnds) {
  TargetPage& page = ShowPreview();
  game_.Advance(0.1f);
  TapUI(At(page, "Trigger"));
  EXPECT_EQ(playBegun, 1);
  EXPECT_FALSE(Showing(page));
  // Long enough for the whole sequence to have run out, had the tap not stopped it.
  game_.Advance(3);
  EXPECT_EQ(playBegun, 1);
}

TEST_F(TargetPageTest, ShowingAgainMidwayBeginsPlayOnceForTheNewShowOnly) {
  TargetPage& page = ShowPreview();
  game_.Advance(1);
  ShowPreview();
  // Now 3 s have passed since the first show and 2 s since the second. The further 0.7 s brings
  // the second to 2.7 s, so the test holds for a sequence that lasts between 2 s and 2.7 s.
  game_.Advance(2);  // past the end of the first show
  EXPECT_EQ(playBegun, 0);
  EXPECT_TRUE(Showing(page));
  game_.Advance(0.7f);
  EXPECT_EQ(playBegun, 1);
}

TEST_F(TargetPageTest, ShowsTheLevelsGoalsUpToFour) {
  struct Case {
    std::vector<Goal> goals;
    int shown;
  };
  // The second case has five goals for four places, so the last one is left out.
  const Case cases[] = {
      {{{0, 1, 4}, {3, 0, 2}}, 2},
      {{{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {3, 0, 1}, {4, 0, 1}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    TargetPage& page = ShowPreview(c.goals);
    // Taken after ShowPreview, which gives the engine new level data each time; a reference from
    // an earlier round would point into the old data.
    const std::vector<CollectData>& goals = LevelManager::Instance().data->targetList;
    for (int k = 1; k <= 4; ++k) {
      // Places are numbered from 1 and goals from 0, hence the k - 1 below.
      const rt::GameObject& image = At(page, "frame/targets/target" + std::to_string(k));
      ASSERT_EQ(image.activeSelf(), k <= c.shown) << k;
      if (k <= c.shown) {
        EXPECT_EQ(image.GetComponent<rt::Image>()->sprite, GoalSprite(goals[static_cast<size_t>(k - 1)])) << k;
        EXPECT_EQ(TextAt(page, "frame/targets/target" + std::to_string(k) + "/count"),
                  std::to_string(goals[static_cast<size_t>(k - 1)].count));
      }
    }
  }
}

TEST_F(TargetPageTest, EachGoalShowsTheColourOfItsOwnPieces) {
  // The picture depends on item and colour together: item 17 is blue with colour 3 and yellow with
  // colour 1.
  const struct {
    Goal goal;
    const char* picture;
  } cases[] = {{{0, 4, 3}, "Textures/Items/piece_purple"},
               {{17, 3, 1}, "Textures/Items/remain_blue"},
               {{17, 1, 1}, "Textures/Items/remain_yellow"},
               {{14, 0, 2}, "Textures/Items/two_stone_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // Only item and colour are taken from the table; the goal's count plays no part in its
    // picture.
    const rt::SpritePtr sprite = GoalSprite(CollectData{.itemData = BaseItemData(ITEM_ID{c.goal.id}, c.goal.color, 1), .count = 1});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->resourcePath(), c.picture);
  }
}

TEST_F(TargetPageTest, KeepsTheLevelItLastHeardOf) {
  TargetPage& page = ShowPreview();
  EXPECT_FALSE(page.levelInfo().has_value());
  LevelData level;
  level.level = 49;
  // The message alone changes what the page holds, without a new show. Level 49 is the first of
  // the second group of 48, hence small level 1 and big level 1.
  AppFacade::Instance().SendMessageCommand(NotiConst::READY_START_GAME, LevelInfo(level));
  ASSERT_TRUE(page.levelInfo().has_value());
  EXPECT_EQ(page.levelInfo()->data.level, 49);
  EXPECT_EQ(page.levelInfo()->small_level, 1);
  EXPECT_EQ(page.levelInfo()->big_level, 1);
}

}  // namespace
}  // namespace screens_test
