// The state machine: the sequences of a move, the entry effects of the states, the combo sound of
// cascades, the HUD's permission and the development keys.
#include <memory>
#include <string>
#include <vector>

#include "board/item_factory.h"
#include "engine/engine_fixture.h"
#include "runtime/core/scene.h"
#include "runtime/input/input.h"

namespace engine_test {
namespace {

using nlohmann::json;

// One generator on top of every column, each always dropping a plain piece of its colour.
json FixedGenerators(const std::vector<int32_t>& colours) {
  json cells = json::array();
  for (size_t col = 0; col < colours.size(); ++col) {
    cells.push_back({{"row", 0},
                     {"col", col},
                     {"useDefault", false},
                     {"genList", {{{"itemData", {{"id", 0}, {"color", colours[col]}}}, {"Probability", 100}}}}});
  }
  return cells;
}

// Swapping (0, 1) with (1, 1) lines up the top row; the refill (3 4 3) makes no new line.
const Sketch kOneLine{.middle = {"0/1 0/2 0/1", "0/0 0/1 0/4", "0/4 0/0 0/0"},
                      .extra = {{"genSquareList", FixedGenerators({3, 4, 3})}}};

class Flow : public EngineTest {
 protected:
  void SetUp() override {
    Start(kOneLine);
    // Drops the states of the start, so each test's sequence begins with its own first change,
    // made from PLAYING.
    states.clear();
  }
};

TEST_F(Flow, AMoveThatMatchesRunsThroughTheUpdateStepOnce) {
  Swap({0, 1}, {1, 1});
  ASSERT_TRUE(Settle());
  // The swap makes a top row of 1 1 1, which is destroyed and refilled with 3 4 3. That board is
  // stable, but the move has cleared m_IsUpdate, so the update step runs. It sets the flag again,
  // and the second fall therefore ends in PLAYING.
  EXPECT_EQ(Names(states), "SWITCHING DESTROYING TWEENING FALLING UPDATE TWEENING FALLING PLAYING");
  // One move of 20 is spent, and the update step and second fall cost nothing more.
  EXPECT_EQ(level().gameData->remainStep, 19);
  EXPECT_EQ(ColourAt(0, 0), 3);
  EXPECT_EQ(ColourAt(0, 1), 4);
  EXPECT_TRUE(level().m_IsUpdate);
}

TEST_F(Flow, ASwapWithoutMatchGoesBackWithoutMoveNorUpdateStep) {
  MiddleItem* first = Middle(0, 0);
  MiddleItem* second = Middle(1, 0);
  // Exchanges colours 1 and 0, giving the rows 0 2 1 and 1 1 4, neither of which has a line.
  Swap({0, 0}, {1, 0});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Names(states), "SWITCHING RESWITCHING PLAYING");
  EXPECT_EQ(level().gameData->remainStep, 20);
  // Pointers are compared, not colours: the same two pieces must be back on their squares.
  EXPECT_EQ(Middle(0, 0), first);
  EXPECT_EQ(Middle(1, 0), second);
  EXPECT_FALSE(level().m_IsUpdate) << "the next stable board runs the update step";
}

TEST_F(Flow, TheLeavingOfPlayResetsTheHintAndItsReturnLooksForTheNext) {
  const int32_t searches = game->hintSearches;
  const int32_t checks = game->guideChecks;
  Swap({0, 0}, {1, 0});
  // Counted right after the touch, before the swap has run its course, so the hint is reset on
  // leaving PLAYING and not on the return.
  EXPECT_EQ(game->tipsResets, 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game->guideChecks, checks + 1);
  EXPECT_EQ(game->hintSearches, searches + 1);

  // From here on CheckDoGuide answers that a tutorial step begins, and the hint search is then
  // skipped.
  game->guideStarts = true;
  level().SetGameState(GameState::TWEENING);
  level().SetGameState(GameState::PLAYING);
  EXPECT_EQ(game->hintSearches, searches + 1) << "a tutorial step shows instead of a hint";
}

TEST_F(Flow, EnteringPlayRaisesItsEventAfterResettingTheMove) {
  // These three values differ from what entering play leaves behind, so the listener below can see
  // that each was reset.
  level().VirusCanGrow = false;
  level().gameData->matchCombo = 2;
  level().gameData->currentCombo = 4;
  const int32_t guideResets = game->guideResets;
  int32_t raised = 0;
  // The checks run inside the event itself, which proves the order: a reset made after raising it
  // would fail here.
  const EventListening playing = level().OnGamePlaying().Listen([&] {
    ++raised;
    EXPECT_TRUE(level().VirusCanGrow);
    EXPECT_EQ(level().gameData->matchCombo, 0);
    EXPECT_EQ(level().gameData->currentCombo, 0);
    EXPECT_EQ(game->guideResets, guideResets + 1);
  });
  int32_t paused = 0;
  const EventListening pausing = level().OnGamePause().Listen([&] { ++paused; });
  level().SetGameState(GameState::PAUSE);
  level().SetGameState(GameState::PLAYING);
  // Without this count the checks in the listener could be skipped unnoticed if the event never
  // came.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(paused, 1);
}

TEST_F(Flow, AReturnToPlayDecidesTheGame) {
  // The goal the fixture adds is never met, so having no moves left means the game is lost.
  level().gameData->remainStep = 0;
  // The result is decided on entering PLAYING, so a change of values alone does nothing until the
  // state is left and entered again.
  level().SetGameState(GameState::TWEENING);
  level().SetGameState(GameState::PLAYING);
  EXPECT_EQ(Names(states), "TWEENING PLAYING OVER");
  ASSERT_FALSE(game->pages.empty());
  EXPECT_EQ(game->pages.back(), "GameFreePage");
  EXPECT_EQ(game->requests.back(), (RecordedGame::Request{GameRequests::FAIL_LEVEL, 1}));
  EXPECT_FALSE(level().CanShowUI());

  Start(kOneLine);
  // Holding the word keeps the game in Win, because the bonus phase begins only with the word's
  // callback.
  game->holdWords = true;
  level().gameData->targetCount = {0};
  states.clear();
  level().SetGameState(GameState::TWEENING);
  level().SetGameState(GameState::PLAYING);
  EXPECT_EQ(Names(states), "TWEENING PLAYING Win");
  EXPECT_TRUE(level().IsWin());
  EXPECT_EQ(game->SoundPaths().back(), "Sounds/sound_bonus_time");
  ASSERT_FALSE(game->words.empty());
  EXPECT_EQ(game->words.back().name, "move_bonus");
  EXPECT_EQ(game->words.back().index, 0);
  EXPECT_TRUE(game->words.back().callback) << "the bonus phase starts when the word has gone";
}

TEST_F(Flow, TheUpdateStepRestartsTheComboAtOne) {
  level().gameData->currentCombo = 5;
  level().SetGameState(GameState::UPDATE);
  // One, not zero: only entering PLAYING clears the combo fully.
  EXPECT_EQ(level().gameData->currentCombo, 1);
  headless.StepFrames(1);
  EXPECT_EQ(Names(states), "UPDATE TWEENING");
}

TEST_F(Flow, FallingWhileAPieceStillFallsWaitsInTweening) {
  // Set by hand, so the piece seems to be falling for as long as the test needs.
  Middle(2, 2)->isFalling = true;
  level().SetGameState(GameState::FALLING);
  // Both states are entered within the one call, with no frame between them.
  EXPECT_EQ(Names(states), "FALLING TWEENING");
  headless.StepFrames(3);
  EXPECT_EQ(level().GameState(), GameState::TWEENING);
  Middle(2, 2)->isFalling = false;
  ASSERT_TRUE(Settle());
}

TEST_F(Flow, TheHudButtonsWorkOnlyInUndecidedPlayWithoutATutorialStep) {
  EXPECT_TRUE(level().CanShowUI());
  game->guiding = true;
  // The tutorial step alone blocks the buttons; the state is still PLAYING.
  EXPECT_FALSE(level().CanShowUI());
  game->guiding = false;
  level().SetGameState(GameState::SWITCHING);
  EXPECT_FALSE(level().CanShowUI());
}

TEST_F(Flow, PausingIsAFlagOfItsOwn) {
  // Unlike SetGameState(GameState::PAUSE), this leaves the state machine where it is, so play
  // needs no return to PLAYING afterwards.
  level().PauseGame();
  EXPECT_TRUE(level().IsPause());
  EXPECT_EQ(level().GameState(), GameState::PLAYING);
  level().ResatrtGame();
  EXPECT_FALSE(level().IsPause());
}

// Has no common start like Flow, since each test here needs a board of its own.
class Cascades : public EngineTest {};

TEST_F(Cascades, TheComboSoundOfACascadeStopsAtFive) {
  struct Case {
    int32_t combo;
    const char* sound;
  };
  // The sound's number is the combo after counting this match, up to 5: 0 gives 1 and 3 gives 4,
  // but 6 counts up to 7 and still plays 5.
  for (const Case& c : {Case{0, "Sounds/sound_combo1"}, Case{3, "Sounds/sound_combo4"}, Case{6, "Sounds/sound_combo5"}}) {
    game->sounds.clear();
    // The line of 1s is drawn into the board, so the first fall finds a match without any swap.
    Build(Sketch{.middle = {"0/1 0/1 0/1", "0/2 0/3 0/2"}, .extra = {{"genSquareList", FixedGenerators({3, 4, 3})}}});
    // Has to come between Build and ReadyStartGame, as the match is counted in the frame after the
    // latter.
    level().gameData->matchCombo = c.combo;
    level().ReadyStartGame();
    headless.StepFrames(1);
    EXPECT_EQ(Names(states), "FALLING DESTROYING");
    EXPECT_EQ(level().gameData->matchCombo, c.combo + 1);
    std::vector<std::string> combos = game->SoundPaths();
    // Other sounds may play in the same frame, so only the combo sounds are compared.
    std::erase_if(combos, [](const std::string& path) { return path.rfind("Sounds/sound_combo", 0) != 0; });
    EXPECT_EQ(combos, std::vector<std::string>{c.sound});
  }
}

TEST_F(Cascades, TheDevelopmentKeysWorkOnlyWhenSwitchedOn) {
  rt::Input& input = rt::Input::Current();
  // Press and release each get a frame of their own, so the game sees every press as a new one.
  auto press = [&](rt::KeyCode key) {
    input.FeedKeyDown(key);
    headless.StepFrames(1);
    input.FeedKeyUp(key);
    headless.StepFrames(1);
  };
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    Start(Sketch{.middle = {"0/1 0/1 0/2", "0/2 0/3 0/4"}});
    level().developmentKeys = on;
    // A line and a hole, as play would never leave them.
    At(0, 2).AddItem(ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, 1, 1)));
    // Removed at once, so the square is already empty when the keys are tried.
    rt::DestroyImmediate(&Middle(1, 0)->gameObject());
    press(rt::KeyCode::Q);
    EXPECT_EQ(Middle(0, 1)->destroying, on) << "Q matches the board";
    // The key runs the matching directly and does not go through the state machine.
    EXPECT_EQ(level().GameState(), GameState::PLAYING);
    press(rt::KeyCode::Space);
    EXPECT_EQ(Middle(1, 0) != nullptr, on) << "Space computes the fall";
  }
}

}  // namespace
}  // namespace engine_test
