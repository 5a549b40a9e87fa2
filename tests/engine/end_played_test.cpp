// Played games to their end: wins with and without moves left, losses by moves and by a countdown
// piece, both at once, continues, and what the native layer hears of them. The goals are counted
// as the game screen counts them, from the "ItemDestroy" messages. The boards have no top row, so
// nothing new falls in: each of the two swaps lines up three pieces of colour 1.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/controller.h"
#include "app/noti_const.h"
#include "board/item.h"
#include "board/remain_item.h"
#include "engine/engine_fixture.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"
#include "runtime/time/time.h"

namespace engine_test {
namespace {

using nlohmann::json;

// The game screen's share: a destroyed item that counts for a goal lowers it, never below 0.
class GoalCounter final : public IView {
 public:
  GoalCounter() { Controller::Instance().RegisterViewCommand(*this, {NotiConst::ITEM_DESTROY}); }
  void OnMessage(const IMessage& message) override {
    Item* const* item = message.BodyAs<Item*>();
    LevelManager& level = LevelManager::Instance();
    if (item == nullptr || !(*item)->baseData || !level.gameData) return;
    const int32_t target = level.CheckTarget(*(*item)->baseData);
    if (target < 0) return;
    int32_t& left = level.gameData->targetCount[static_cast<size_t>(target)];
    if (left > 0) --left;
  }
};

const Cell kFirstSwap[2] = {{3, 1}, {4, 1}};
const Cell kSecondSwap[2] = {{3, 5}, {4, 5}};

// Two swaps, each lining up three of colour 1; a goal of `goal` such pieces.
json TwoSwapLevel(int32_t moves, int32_t goal, const std::string& firstCell = "0/3") {
  json level = board_test::ToLevelJson(Sketch{.middle = {". . . . . . .",
                                                          firstCell + " 0/4 0/2 0/3 0/4 0/2 0/3",
                                                          "0/4 0/2 0/3 0/4 0/2 0/3 0/4",
                                                          "0/2 0/1 0/4 0/3 0/4 0/1 0/2",
                                                          "0/1 0/3 0/1 0/2 0/1 0/3 0/1"}});
  level["moves"] = moves;
  level["targetList"] = {{{"itemData", {{"id", 0}, {"color", 1}}}, {"count", goal}}};
  return level;
}

class PlayedEnd : public EngineTest {
 protected:
  // Swaps, then steps until the player may play again, the game is lost, or the win screen shows.
  void Play(const Cell (&swap)[2]) {
    Swap(swap[0], swap[1]);
    ASSERT_TRUE(headless.AdvanceUntil(
        [this] {
          const GameState state = level().GameState();
          return state == GameState::PLAYING || state == GameState::OVER || WinScreenShown();
        },
        30));
  }
  bool WinScreenShown() const { return std::count(game->pages.begin(), game->pages.end(), "GameWinPage") > 0; }
  size_t Reports(int32_t sdkId) const {
    size_t count = 0;
    for (const RecordedGame::Request& request : game->requests) count += request.sdkId == sdkId;
    return count;
  }
  bool WaitForWinScreen() {
    return headless.AdvanceUntil([this] { return WinScreenShown(); }, 30);
  }

  GoalCounter goals;
};

TEST_F(PlayedEnd, AWinWithMovesLeftTurnsThemIntoStripesThatGoOffBeforeTheWinScreen) {
  json level = TwoSwapLevel(5, 3);
  level["level"] = 6;
  level["star1"] = 100000;
  level["star2"] = 200000;
  level["star3"] = 300000;
  Start(level);
  Play(kFirstSwap);
  EXPECT_TRUE(LevelManager::Instance().IsWin());
  ASSERT_TRUE(WaitForWinScreen());
  EXPECT_EQ(LevelManager::Instance().gameData->remainStep, 0) << "every move left became a stripe";
  for (Square* square : LevelManager::Instance().GetAllSquares()) {
    const ITEM_ID id = square->MiddleItem() != nullptr ? square->MiddleItem()->id() : ITEM_ID::MATCH_ITEM;
    EXPECT_NE(id, ITEM_ID::ROW_ITEM) << "the stripes went off";
    EXPECT_NE(id, ITEM_ID::COL_ITEM);
  }
  const std::vector<std::string> sounds = game->SoundPaths();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/sound_create"), 4);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/word/word_good5"), 1);
  ASSERT_EQ(game->completions.size(), 1u);
  EXPECT_EQ(game->completions[0][0], 6);
  EXPECT_EQ(game->completions[0][1], 1) << "below every threshold, still one star";
  EXPECT_EQ(game->completions[0][2], LevelManager::Instance().gameData->totalScore);
  EXPECT_EQ(Reports(GameRequests::FINISH_LEVEL), 1u);
  EXPECT_EQ(Reports(GameRequests::FAIL_LEVEL), 0u);
}

TEST_F(PlayedEnd, ATapInTheBonusPhaseHurriesItToTheWinScreenAndPlaysItAsUntouched) {
  struct Outcome {
    int64_t winScreenFrame = 0;
    int32_t score = 0;
    std::vector<std::string> sounds;
    int32_t nextDraw = 0;  // the random source's next draw, telling how many were taken
  };
  const auto play = [this](bool tap) {
    rt::Random::Get().Seed(11);
    game->sounds.clear();
    game->pages.clear();
    Start(TwoSwapLevel(5, 3));
    const int64_t start = rt::Time::frameCount();
    Swap(kFirstSwap[0], kFirstSwap[1]);
    EXPECT_TRUE(headless.AdvanceUntil([this] { return level().IsWin(); }, 10));
    EXPECT_EQ(headless.app().framesPerDraw(), 1);
    if (tap) {
      Wait(1);  // amid the stripes
      Tap({2, 3});
      EXPECT_TRUE(level().IsBonusHurried());
      EXPECT_EQ(headless.app().framesPerDraw(), 4);
    }
    EXPECT_TRUE(WaitForWinScreen());
    EXPECT_FALSE(level().IsBonusHurried()) << "the win screen comes at the ordinary pace";
    EXPECT_EQ(headless.app().framesPerDraw(), 1);
    return Outcome{rt::Time::frameCount() - start, level().gameData->totalScore, game->SoundPaths(),
                   rt::Random::Get().Range(0, 1 << 30)};
  };
  const Outcome untouched = play(false);
  const Outcome hurried = play(true);
  EXPECT_EQ(hurried.winScreenFrame, untouched.winScreenFrame);
  EXPECT_EQ(hurried.score, untouched.score);
  EXPECT_EQ(hurried.sounds, untouched.sounds);
  EXPECT_EQ(hurried.nextDraw, untouched.nextDraw);
}

TEST_F(PlayedEnd, LeavingAHurriedBonusPhaseLeavesTheOrdinaryPace) {
  Start(TwoSwapLevel(5, 3));
  Swap(kFirstSwap[0], kFirstSwap[1]);
  ASSERT_TRUE(headless.AdvanceUntil([this] { return level().IsWin(); }, 10));
  Tap({2, 3});
  ASSERT_EQ(headless.app().framesPerDraw(), 4);
  level().EndGame();
  EXPECT_EQ(headless.app().framesPerDraw(), 1);
}

TEST_F(PlayedEnd, TheLastMoveMeetingTheGoalWinsThoughNoMoveIsLeft) {
  Start(TwoSwapLevel(1, 3));
  Play(kFirstSwap);
  EXPECT_TRUE(level().IsWin());
  EXPECT_TRUE(level().IsLose()) << "both hold; the win goes first";
  ASSERT_TRUE(WaitForWinScreen());
  EXPECT_EQ(game->pages, (std::vector<std::string>{"TargetPage", "GameWinPage"}));
  EXPECT_EQ(Reports(GameRequests::FINISH_LEVEL), 1u);
  EXPECT_EQ(Reports(GameRequests::FAIL_LEVEL), 0u);
}

TEST_F(PlayedEnd, OutOfMovesTheGameIsLostAndAContinueGivesFiveMore) {
  Start(TwoSwapLevel(1, 6));
  Play(kFirstSwap);
  EXPECT_EQ(level().GameState(), GameState::OVER);
  EXPECT_TRUE(level().IsLose());
  EXPECT_EQ(game->pages.back(), "GameFreePage");
  EXPECT_EQ(game->requests.back(), (RecordedGame::Request{GameRequests::FAIL_LEVEL, 1}));

  level().ContinueLife(5);
  EXPECT_EQ(level().GameState(), GameState::PLAYING);
  EXPECT_EQ(level().gameData->remainStep, 5);
  EXPECT_FALSE(level().IsLose());

  // Won after the continue: no finish report, and the loss was reported once.
  Play(kSecondSwap);
  ASSERT_TRUE(WaitForWinScreen());
  EXPECT_EQ(Reports(GameRequests::FAIL_LEVEL), 1u);
  EXPECT_EQ(Reports(GameRequests::FINISH_LEVEL), 0u);
}

TEST_F(PlayedEnd, ACountdownRunOutLosesAndAContinueGivesItFiveMoreTurns) {
  Start(TwoSwapLevel(10, 7, "17/3/1"));
  Play(kFirstSwap);
  EXPECT_EQ(level().GameState(), GameState::OVER) << "the countdown reached 0 in the update after the move";
  auto* countdown = dynamic_cast<RemainItem*>(Middle(2, 0));
  ASSERT_NE(countdown, nullptr) << "it fell one cell";
  EXPECT_EQ(countdown->remainData->remain, 0);

  level().ContinueLife(5);
  EXPECT_EQ(countdown->remainData->remain, 5);
  EXPECT_EQ(level().gameData->remainStep, 9) << "the moves stay";
  EXPECT_EQ(level().GameState(), GameState::PLAYING);

  // Lost again later in the same game: no second report.
  level().gameData->remainStep = 1;
  Play(kSecondSwap);
  EXPECT_EQ(level().GameState(), GameState::OVER);
  EXPECT_EQ(Reports(GameRequests::FAIL_LEVEL), 1u);
}

}  // namespace
}  // namespace engine_test
