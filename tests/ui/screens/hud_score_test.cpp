// The HUD's score: the text, the three-star bar and the stars that fly into it, once each per game.
#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "engine/game_data.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

constexpr std::string_view kFill = "ScoreBoard/Slider/SliderBar/slider/FillArea";

// Stars count from 1. Below each, "effectStar" is the star in flight, "show" the lit star, and
// "effect_star", spelled with an underscore, an effect switched on at the landing.
std::string StarPath(int k, std::string_view child) {
  return "ScoreBoard/Slider/SliderBar/Stars/star" + std::to_string(k) + "/" + std::string(child);
}

class HudScoreTest : public ScreensTest {
 protected:
  GamePlayPage& ShowHud(const nlohmann::json& level) {
    Play(level);
    return *BRUIPage::ShowPage<GamePlayPage>();
  }
  // `total` replaces the score and is not added to it. The message has no body, so the total has
  // to be in the game data before it is sent.
  void Score(int32_t total) {
    LevelManager::Instance().gameData->totalScore = total;
    AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_SCORE);
  }
  static float Fill(const GamePlayPage& hud) { return At(hud, kFill).GetComponent<rt::Image>()->fillAmount(); }
};

TEST_F(HudScoreTest, BarStandsAThirdPerStarInPiecesThatNeedNotMeet) {
  struct Case {
    int32_t star1, star2, star3, score;
    float fill;
  };
  // With thresholds 1000/2000/3000 every row also fits score / 3000, so only the rows with 500
  // show the separate pieces: 499 gives 499/1500, about 0.333, and 500 falls back to 1/6, about
  // 0.167.
  const Case cases[] = {
      {1000, 2000, 3000, 0, 0},           {1000, 2000, 3000, 500, 1.0f / 6},
      {1000, 2000, 3000, 1000, 1.0f / 3}, {1000, 2000, 3000, 1500, 0.5f},
      {1000, 2000, 3000, 2000, 2.0f / 3}, {1000, 2000, 3000, 3000, 1},
      {1000, 2000, 3000, 9000, 1},        // capped
      {500, 2000, 3000, 499, 499.0f / 1500},
      {500, 2000, 3000, 500, 1.0f / 6},   // drops at the first threshold
      {0, 0, 0, 0, 1},                    // thresholds of 0 are reached at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.star1 << "/" << c.star2 << "/" << c.star3 << " score " << c.score);
    // Each case starts a new game on the same HUD, so no fill or star may carry over from the row
    // before.
    GamePlayPage& hud =
        ShowHud(FixtureLevel(1, {{0, 0, 10}}, {{"star1", c.star1}, {"star2", c.star2}, {"star3", c.star3}}));
    Score(c.score);
    EXPECT_EQ(TextAt(hud, "ScoreBoard/Score/ScoreText"), std::to_string(c.score));
    // The text changes at once, but the bar takes this long to reach its new fill.
    game_.Advance(GamePlayPage::SCORE_BAR_TIME);
    EXPECT_NEAR(Fill(hud), c.fill, 1e-4f);
  }
}

TEST_F(HudScoreTest, ThresholdsPassedStartOneStarFlightEach) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  // Passes 1000 and 2000 in one step but not 3000, so two flights start together and the third
  // star stays still.
  Score(2100);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(ActiveAt(hud, StarPath(k, "effectStar")));
    const rt::RectTransform& flying = *At(hud, StarPath(k, "effectStar")).GetComponent<rt::RectTransform>();
    // Star 1 starts at (0, -300) and star 2 at (-75, -300), both at scale 0.
    EXPECT_EQ(flying.anchoredPosition(), (rt::Vec2{static_cast<float>(k - 1) * -75.0f, -300}));
    EXPECT_EQ(flying.transform().localScale().x, 0);
    EXPECT_FALSE(ActiveAt(hud, StarPath(k, "show")));
  }
  EXPECT_FALSE(ActiveAt(hud, StarPath(3, "effectStar")));

  // Together with the next advance this pins the landing between 1.0 and 1.1 s.
  game_.Advance(1.0f);
  EXPECT_FALSE(ActiveAt(hud, StarPath(1, "show"))) << "still flying";
  game_.Advance(0.1f);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(ActiveAt(hud, StarPath(k, "show")));
    EXPECT_TRUE(ActiveAt(hud, StarPath(k, "effect_star")));
    EXPECT_FALSE(ActiveAt(hud, StarPath(k, "effectStar")));
  }
  EXPECT_EQ(Played(GamePlayPage::SOUND_STAR_SHOW), 2u);

  // Later scores start no flight again for a star already lit; the third star flies on its own.
  Score(2500);
  // 2500 passes no new threshold, so the first star, already lit, must not fly again.
  EXPECT_FALSE(ActiveAt(hud, StarPath(1, "effectStar")));
  Score(3000);
  EXPECT_TRUE(ActiveAt(hud, StarPath(3, "effectStar")));
  game_.Advance(1.1f);
  EXPECT_TRUE(ActiveAt(hud, StarPath(3, "show")));
  EXPECT_EQ(Played(GamePlayPage::SOUND_STAR_SHOW), 3u);
}

TEST_F(HudScoreTest, AStarStillFlyingWhenTheNextLevelStartsNeverLights) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  Score(1200);
  // Half a second is mid-flight, as a landing takes more than 1.0 s. The 1.5 s after the level
  // change go well past the moment the star would have lit and sounded.
  game_.Advance(0.5f);
  ShowHud(FixtureLevel(2));
  game_.Advance(1.5f);
  EXPECT_FALSE(ActiveAt(hud, StarPath(1, "show")));
  EXPECT_FALSE(ActiveAt(hud, StarPath(1, "effectStar")));
  EXPECT_EQ(Played(GamePlayPage::SOUND_STAR_SHOW), 0u);
}

}  // namespace
}  // namespace screens_test
