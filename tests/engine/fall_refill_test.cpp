// Refill: generator cells drop new pieces one per step, the level's rules until the game is won,
// and exit pieces come in only while their goal needs them.
#include <set>

#include "board/fall_info.h"
#include "engine/engine_fixture.h"
#include "levels/item_id.h"
#include "runtime/core/scene.h"

namespace engine_test {
namespace {

using nlohmann::json;

// The one entry of genList has Probability 100 and useDefault is off, so under the level's rules
// the cell drops plain pieces (id 0) of this colour alone. That makes a refill predictable.
json Generator(int32_t row, int32_t col, int32_t colour) {
  return {{"row", row},
          {"col", col},
          {"useDefault", false},
          {"genList", {{{"itemData", {{"id", 0}, {"color", colour}}}, {"Probability", 100}}}}};
}

// (step, row) of every entry of a path.
std::vector<std::pair<int32_t, int32_t>> StepsOf(const MiddleItem& piece) {
  // The column and the door flag are left out, so the result describes only falls that stay in one
  // column.
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (const FallInfo& info : piece.fallPath()) steps.emplace_back(info.Step(), info.Target()->row());
  return steps;
}

class Refill : public EngineTest {};

TEST_F(Refill, AGeneratorColumnFillsOnePiecePerStepFromAboveTheGenerator) {
  Build(Sketch{.middle = {"_", "_", "_", "_"}});
  level().CalculateItemFall();
  using Path = std::vector<std::pair<int32_t, int32_t>>;
  // The first piece enters row 0 at step 0 and moves one row per step, so it reaches row 3 at step
  // 3. Each later piece enters one step after the one before it, and a piece that ends in row r
  // has entered at step 3 - r.
  EXPECT_EQ(StepsOf(*Middle(3, 0)), (Path{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(StepsOf(*Middle(2, 0)), (Path{{1, 0}, {2, 1}, {3, 2}}));
  EXPECT_EQ(StepsOf(*Middle(1, 0)), (Path{{2, 0}, {3, 1}}));
  EXPECT_EQ(StepsOf(*Middle(0, 0)), (Path{{3, 0}}));
  for (int32_t row = 0; row < 4; ++row) {
    EXPECT_TRUE(Middle(row, 0)->newGen);
    // The pieces already belong to their final squares here, but their transforms have not moved
    // yet: CalculateItemFall only decides, and StartItemFallAnim below does the moving.
    EXPECT_EQ(Middle(row, 0)->transform().position(), At(0, 0).GetUpPos()) << "each appears above the generator";
  }

  level().StartItemFallAnim();
  EXPECT_TRUE(Middle(3, 0)->isFalling);
  EXPECT_FALSE(level().IsAllItemsFallFinish());
  Wait(1.0f);
  EXPECT_TRUE(level().IsAllItemsFallFinish());
  for (int32_t row = 0; row < 4; ++row) {
    EXPECT_NEAR(Middle(row, 0)->transform().position().y, At(row, 0).transform().position().y, 1e-5);
  }
}

TEST_F(Refill, AfterTheWinTheRefillComesFromAllColours) {
  // The second column's generator only keeps the level playable; column 0 is the one looked at.
  Sketch sketch{.middle = {"0/1 0/3", "0/3 0/4", "0/4 0/1", "0/1 0/3", "0/3 0/4", "0/4 0/1", "0/1 0/3", "0/3 0/4",
                           "0/4 0/1"},
                .extra = {{"genSquareList", {Generator(0, 0, 2), Generator(0, 1, 3)}}, {"colorLimit", 5}}};
  // The unwon round comes first and proves that the generator keeps to colour 2, so a mix of
  // colours in the second round can only come from the win.
  for (bool won : {false, true}) {
    SCOPED_TRACE(won);
    Start(sketch);
    if (won) {
      // With the praise word held back its callback does not run, so the bonus phase does not
      // touch the board under test.
      game->holdWords = true;
      level().gameData->targetCount = {0};
      // The win is decided on entering PLAYING, so the state has to be left and entered again
      // after the goal is set to 0.
      level().SetGameState(GameState::TWEENING);
      level().SetGameState(GameState::PLAYING);
      ASSERT_TRUE(level().IsWin());
    }
    // The pieces must be gone at once, because the fall is computed in the next statement and
    // fills only empty squares.
    for (Square* square : level().GetAllSquares()) rt::DestroyImmediate(&square->MiddleItem()->gameObject());
    level().CalculateItemFall();
    std::set<int32_t> colours;
    for (Square* square : level().GetAllSquares()) {
      if (square->col() == 0) colours.insert(square->MiddleItem()->color);
    }
    if (won) {
      // Column 0 gets nine new pieces, so more than two colours shows that its generator's fixed
      // colour 2 no longer decides.
      EXPECT_GT(colours.size(), 2u);
    } else {
      EXPECT_EQ(colours, std::set<int32_t>{2});
    }
  }
}

TEST_F(Refill, AnExitPieceComesInOnlyWhileItsGoalNeedsOneAndNoneIsOnTheBoard) {
  struct Case {
    const char* what;
    std::vector<std::string> middle;
    json genSquares;
    // An empty list leaves the default generators, one on top of every column. The last case lists
    // only (0, 0), where a stone sits.
    int32_t goalLeft;
    // What the check answers before the fall. It looks at the goal and the board, not at free
    // generator cells, so the last case is needed and still gets no piece.
    bool needed;
    size_t exitPieces;  // on the board afterwards
  };
  const Case cases[] = {
      {"needed", {"_ _", "_ _"}, json::array(), 2, true, 1},
      {"one is on the board", {"_ _", "11 _"}, json::array(), 2, false, 1},
      {"the goal is met", {"_ _", "_ _"}, json::array(), 0, false, 0},
      {"every generator cell is blocked", {"3 0/1", "0/2 _"}, {{{"row", 0}, {"col", 0}}}, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(Sketch{.middle = c.middle,
                 .extra = {{"genSquareList", c.genSquares},
                           {"targetList", {{{"itemData", {{"id", 11}, {"color", 0}}}, {"count", 2}}}}}});
    // Overwrites the count of 2 from the level, since the check goes by what is left of the goal
    // during play.
    level().gameData->targetCount = {c.goalLeft};
    EXPECT_EQ(level().CheckNeedGenExitItem(ITEM_ID::EXIT_ITEM_1), c.needed);
    EXPECT_FALSE(level().CheckNeedGenExitItem(ITEM_ID::EXIT_ITEM_2)) << "no goal for it";
    level().CalculateItemFall();
    // In the first case two are still wanted and four squares are empty, yet one piece comes in:
    // once it is on the board, the next is not needed.
    EXPECT_EQ(level().GetAllItemByID(ITEM_ID::EXIT_ITEM_1, false).size(), c.exitPieces);
  }
  // This looks at the board of the last case, where the piece of colour 1 at (0, 1) drops into the
  // hole below it.
  EXPECT_EQ(ColourAt(1, 1), 1) << "the rest of the fall went on";
}

TEST_F(Refill, AnExitPieceEntersAboveAFreeGeneratorCell) {
  Build(Sketch{.middle = {"_ 0/1 _", "0/2 0/3 0/4"},
               .extra = {{"targetList", {{{"itemData", {{"id", 13}, {"color", 0}}}, {"count", 1}}}}}});
  // The second argument is the fall step at which the piece enters, and it comes back below as the
  // step of its single path entry.
  EXPECT_TRUE(level().GenExitItemAtRandomGenSquare(ITEM_ID::EXIT_ITEM_2, 4));
  const std::vector<Item*> exits = level().GetAllItemByID(ITEM_ID::EXIT_ITEM_2, false);
  ASSERT_EQ(exits.size(), 1u);
  auto* piece = dynamic_cast<MiddleItem*>(exits[0]);
  ASSERT_NE(piece, nullptr);
  EXPECT_NE(piece->square(), &At(0, 1)) << "the full generator cell is passed over";
  EXPECT_TRUE(piece->newGen);
  ASSERT_EQ(piece->fallPath().size(), 1u);
  EXPECT_EQ(piece->fallPath()[0].Step(), 4);
  EXPECT_EQ(piece->transform().position(), piece->square()->GetUpPos());

  // Takes the last of the two free generator cells. A piece already on the board does not stop
  // this call; that rule belongs to CheckNeedGenExitItem.
  EXPECT_TRUE(level().GenExitItemAtRandomGenSquare(ITEM_ID::EXIT_ITEM_2, 0));
  EXPECT_FALSE(level().GenExitItemAtRandomGenSquare(ITEM_ID::EXIT_ITEM_2, 0)) << "every generator cell is full";
}

TEST_F(Refill, TheWaitForTheEndOfAFallRunsItsActionOnce) {
  Start(Sketch{.middle = {"0/1 0/2"}});
  // Setting the flag by hand holds the wait open for as long as the test wants, without a real
  // fall.
  Middle(0, 0)->isFalling = true;
  int32_t runs = 0;
  level().StartCheckAllItemsFallFinish([&runs] { ++runs; });
  headless.StepFrames(3);
  EXPECT_EQ(runs, 0);
  Middle(0, 0)->isFalling = false;
  // Three frames rather than one, so that an action repeated every frame would be counted too.
  headless.StepFrames(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(Refill, GeneratorCellsAreTheListedSquares) {
  // The only listed cell is in the bottom row, so being on top of a column does not make a square
  // a generator once a list is given.
  Build(Sketch{.middle = {"0/1 0/2", "0/3 0/4"}, .extra = {{"genSquareList", {{{"row", 1}, {"col", 1}}}}}});
  EXPECT_TRUE(level().IsGenSquare(&At(1, 1)));
  EXPECT_FALSE(level().IsGenSquare(&At(0, 0)));
  EXPECT_FALSE(level().IsGenSquare(nullptr));
}

}  // namespace
}  // namespace engine_test
