// Starting a game: what StartGame reports and builds, the goal preview's delay, the first fall,
// the gift piece, ending and retrying.
#include <any>

#include "app/controller.h"
#include "app/noti_const.h"
#include "app/view_interface.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "engine/engine_fixture.h"
#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"

namespace engine_test {
namespace {

using nlohmann::json;

// Every row and column holds three different colours, so there is no line and the first fall leads
// straight to play.
const Sketch kFullBoard{.middle = {"0/1 0/2 0/3", "0/2 0/3 0/1", "0/3 0/1 0/2"}};

class GameStart : public EngineTest {};

TEST_F(GameStart, TheGameIsReportedBuiltAndPreviewedAfterADelay) {
  Sketch sketch = kFullBoard;
  // A single tutorial entry, so that the size of 1 the guide receives can be told from an empty
  // list.
  sketch.extra = {{"level", 52}, {"guideDataList", {{{"inputPoints", json::array()}}}}};
  Build(sketch);
  // The order counts as well: the start of the level is reported before the level is set.
  EXPECT_EQ(game->requests, (std::vector<RecordedGame::Request>{{GameRequests::START_LEVEL, 52},
                                                                 {GameRequests::SET_LEVEL, 52}}));
  EXPECT_EQ(game->milestoneLevels, std::vector<int32_t>{52});
  ASSERT_EQ(game->music.size(), 1u);
  EXPECT_EQ(game->music[0], std::make_pair(std::string("Sounds/music_gaming"), true));
  EXPECT_EQ(game->guideSizes, std::vector<size_t>{1});
  EXPECT_TRUE(level().gameObject().activeSelf());
  EXPECT_TRUE(level().gameObject().Find("BG")->activeSelf());
  EXPECT_EQ(level().GetAllSquares().size(), 9u);
  EXPECT_EQ(level().data->genSquareList.size(), 3u) << "a generator on top of every column";
  EXPECT_EQ(level().gameData->level, 52);
  EXPECT_TRUE(level().m_IsUpdate);
  EXPECT_TRUE(states.empty()) << "play waits for the preview";

  // The two waits enclose the delay, ending 0.05 s before it and 0.05 s after it.
  Wait(LevelManager::TARGET_PAGE_DELAY - 0.05f);
  EXPECT_TRUE(game->pages.empty());
  Wait(0.1f);
  EXPECT_EQ(game->pages, std::vector<std::string>{"TargetPage"});
  // Opening the preview does not begin play; that takes ReadyStartGame.
  EXPECT_TRUE(states.empty());
}

TEST_F(GameStart, TheBoardSitsLowerWithoutTheBannerAd) {
  struct Case {
    bool removeAds;
    rt::Vec3 anchor;
    rt::Vec3 mask;
  };
  for (const Case& c : {Case{false, {0.25f, 0.16f, 0}, {0, 0.41f, 0}}, Case{true, {0.25f, -0.22f, 0}, {0, 0.03f, 0}}}) {
    // Has to be set before Build, because the board is placed while the game is being built.
    game->removeAds = c.removeAds;
    Build(kFullBoard);
    EXPECT_EQ(level().gameObject().Find("StartPos")->transform().localPosition(), c.anchor);
    // The mask moves by the same 0.38 as the anchor (0.41 to 0.03, and 0.16 to -0.22), so the two
    // stay aligned.
    EXPECT_EQ(level().gameObject().Find("ObjsRoot/CellMask")->transform().localPosition(), c.mask);
    // With three rows the top row lies 3 * 0.5 = 1.5 cell pitches above the anchor.
    EXPECT_NEAR(At(0, 0).transform().localPosition().y, c.anchor.y + 3 * 0.5f * Square::CELL_PITCH, 1e-5);
  }
}

TEST_F(GameStart, AFullBoardPlaysAfterOneEmptyFallWithoutTheUpdateStep) {
  Build(kFullBoard);
  level().ReadyStartGame();
  // ReadyStartGame enters FALLING within the call, and the end of the fall is noticed only in the
  // next frame.
  EXPECT_EQ(Names(states), "FALLING");
  for (Square* square : level().GetAllSquares()) EXPECT_TRUE(square->MiddleItem()->fallPath().empty());
  headless.StepFrames(1);
  EXPECT_EQ(Names(states), "FALLING PLAYING");
  // Entering PLAYING asks the guide once and, as no tutorial step starts, searches for a hint
  // once.
  EXPECT_EQ(game->hintSearches, 1);
  EXPECT_EQ(game->guideChecks, 1);
}

TEST_F(GameStart, AnEmptyBoardIsFilledByTheFirstFall) {
  Start(Sketch{.middle = {"_ _", "_ _"}, .extra = {{"colorLimit", 2}}});
  // A test for the beginning of the string. What comes between the first fall and play is left
  // open, apart from the UPDATE ruled out below.
  EXPECT_EQ(Names(states).rfind("FALLING", 0), 0u);
  EXPECT_EQ(states.back(), GameState::PLAYING);
  // While m_IsUpdate is set no update step is due, so the first stable board goes on to play.
  EXPECT_EQ(std::count(states.begin(), states.end(), GameState::UPDATE), 0) << "m_IsUpdate starts set";
  for (Square* square : level().GetAllSquares()) EXPECT_NE(square->MiddleItem(), nullptr);
}

TEST_F(GameStart, TheGiftTakesTheColourOfARandomPlainPiece) {
  struct Case {
    const char* what;
    Sketch sketch;
    ITEM_ID gift;
    // The squares the gift may land on. The other squares of each sketch hold stones, which it
    // must not replace.
    std::vector<Cell> candidates;
    int32_t colour;  // -1: the colour of the piece replaced
  };
  const Case cases[] = {
      {"plain pieces", {.middle = {"3 0/1 3", "0/2 3 3"}}, ITEM_ID::ROW_ITEM, {{0, 1}, {1, 0}}, -1},
      {"only colour-changing pieces", {.middle = {"3 15/4 3"}}, ITEM_ID::BOMB_ITEM, {{0, 1}}, 4},
      {"a colourful gift keeps its colour", {.middle = {"0/3 3"}}, ITEM_ID::COLORFUL_ITEM, {{0, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.sketch);
    std::map<std::pair<int32_t, int32_t>, int32_t> before;
    // Noted before the gift arrives, because the random choice is not known yet and the replaced
    // piece's colour is gone afterwards.
    for (const Cell& cell : c.candidates) before[{cell.row, cell.col}] = ColourAt(cell.row, cell.col);
    // Always made with colour 0, so colour 4 in the second case must come from the replaced piece,
    // while in the third the 0 stays although that piece had colour 3.
    level().GiftData = std::make_shared<BaseItemData>(c.gift, 0, 1);
    level().ReadyStartGame();
    // The gift is used up by the start, so it cannot be given a second time.
    EXPECT_EQ(level().GiftData, nullptr);
    EXPECT_EQ(Names(states), "TWEENING");
    int32_t placed = 0;
    for (const Cell& cell : c.candidates) {
      // Only one candidate is chosen, and it differs from run to run; the others keep their piece
      // and are skipped.
      if (IdAt(cell.row, cell.col) != c.gift) continue;
      ++placed;
      EXPECT_EQ(ColourAt(cell.row, cell.col), (c.colour == -1 ? before[{cell.row, cell.col}] : c.colour));
      EXPECT_TRUE(Middle(cell.row, cell.col)->tweening) << "\"ChangeToStripe\"";
    }
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(Settle());
    // The gift's own animation comes first as TWEENING, and the first fall waits until it is over.
    EXPECT_EQ(Names(states), "TWEENING FALLING PLAYING");
  }
}

TEST_F(GameStart, AGiftWithoutAPlainPieceIsDropped) {
  Build(Sketch{.middle = {"3 8"}});
  level().GiftData = std::make_shared<BaseItemData>(ITEM_ID::ROW_ITEM, 0, 1);
  level().ReadyStartGame();
  EXPECT_EQ(level().GiftData, nullptr);
  // With nothing to animate the start goes directly to the fall, without the TWEENING of a placed
  // gift.
  EXPECT_EQ(Names(states), "FALLING");
  EXPECT_EQ(IdAt(0, 0), ITEM_ID::FIVE_STONE);
  EXPECT_EQ(IdAt(0, 1), ITEM_ID::COLORFUL_ITEM);
}

// The hub's "StartGame" messages.
class StartRequests final : public IView {
 public:
  StartRequests() { Controller::Instance().RegisterViewCommand(*this, {NotiConst::START_GAME}); }
  void OnMessage(const IMessage& message) override {
    const int32_t* level = message.BodyAs<int32_t>();
    // A message without a level number is kept as -1, so it shows up in a comparison instead of
    // being lost.
    levels.push_back(level != nullptr ? *level : -1);
  }
  std::vector<int32_t> levels;
};

TEST_F(GameStart, EndingRemovesTheBoardAndRetryingAsksForTheLevelAgain) {
  Start(Sketch{.middle = {"0/1 0/2", "0/2 0/1"},
               .extra = {{"level", 7}, {"doorList", {{{"beginRow", 0}, {"beginCol", 0}, {"endRow", 1}, {"endCol", 1}}}}}});
  // One gate puts down two markers, one for its entry and one for its exit.
  ASSERT_EQ(level().cellMaskList().size(), 2u);
  // These references do not keep their objects alive, so they can tell later whether the objects
  // were destroyed.
  rt::Ref<rt::GameObject> gate(level().cellMaskList()[0].Get());
  rt::Ref<rt::GameObject> square(At(0, 0).gameObject());
  rt::Ref<rt::GameObject> piece(Middle(0, 0)->gameObject());
  const int32_t moves = level().gameData->remainStep;
  // Registered only now, so the list holds nothing but what Retry sends.
  StartRequests starts;

  // The request is only recorded here and no new board follows it, which lets the emptied game be
  // looked at.
  level().Retry();
  EXPECT_EQ(starts.levels, std::vector<int32_t>{7});
  EXPECT_TRUE(level().GetAllSquares().empty());
  EXPECT_EQ(level().GetSquare(0, 0), nullptr);
  EXPECT_TRUE(level().cellMaskList().empty());
  EXPECT_FALSE(level().gameObject().activeSelf());
  EXPECT_FALSE(level().gameObject().Find("BG")->activeSelf());
  EXPECT_EQ(level().GameState(), GameState::PLAYING) << "the state stays until the next game";
  EXPECT_EQ(level().gameData->remainStep, moves);
  // The game's lists are empty at once, but the objects themselves are looked at one frame later,
  // when their destruction has been carried out.
  headless.StepFrames(1);
  EXPECT_FALSE(gate.IsValid());
  EXPECT_FALSE(square.IsValid());
  EXPECT_FALSE(piece.IsValid());
}

TEST_F(GameStart, ANewGameReplacesThePreviousBoardAndWaitsForItsPreview) {
  Start(Sketch{.middle = {"0/1 0/2", "0/2 0/1"}});
  // A value that neither level starts with, so the 9 at the end proves that the moves were set
  // anew.
  level().gameData->remainStep = 3;
  Build(Sketch{.middle = {"0/1 0/2 0/1"}, .extra = {{"moves", 9}}});
  EXPECT_EQ(level().GameState(), GameState::NONE);
  Tap({0, 1});
  EXPECT_EQ(level().SelectedSquare(), nullptr) << "no touch is read before play begins";
  level().ReadyStartGame();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(level().GetAllSquares().size(), 3u);
  // The roots count objects, not entries in the game's lists, so squares or pieces left over from
  // the first board of four would show here.
  EXPECT_EQ(level().cellsRoot()->childCount(), 3u);
  EXPECT_EQ(level().itemsRoot()->childCount(), 3u);
  EXPECT_EQ(level().gameData->remainStep, 9);
}

// Seven rows of random plain pieces, two of them locked, on ice, with a hole, a gate and an exit:
// every step of a level start's build has work to do.
Sketch SpreadBoard() {
  Sketch sketch;
  // A colour of -1 is drawn at random during the build. The dot in row 3 is a place without a
  // square, and the other layers need their dot in the same place.
  for (int row = 0; row < 7; ++row) sketch.middle.push_back(row == 3 ? "0/-1 0/-1 . 0/-1 0/-1" : "0/-1 0/-1 0/-1 0/-1 0/-1");
  sketch.cover = {"_ _ _ _ _", "_ 5 _ _ _", "_ _ _ _ _", "_ _ . _ _", "_ _ _ 5 _", "_ _ _ _ _", "_ _ _ _ _"};
  sketch.bottom = {"9 _ _ _ _", "_ _ _ _ _", "_ _ _ _ 9", "_ _ . _ _", "_ _ _ _ _", "_ 9 _ _ _", "_ _ _ _ _"};
  sketch.extra = {{"colorLimit", 4},
                  {"doorList", {{{"beginRow", 2}, {"beginCol", 0}, {"endRow", 4}, {"endCol", 4}}}},
                  {"exitList", {{{"row", 6}, {"col", 1}}}}};
  return sketch;
}

// Every square with its layers, the markers and the outline: all a player sees of a board.
std::string Picture(const LevelManager& level) {
  std::string picture;
  // An absent layer still leaves a mark, so a missing item changes the text too. A locked piece of
  // colour 2 at (1, 1) reads "1,1=_/0:2/5".
  const auto layer = [](const Item* item) { return item == nullptr ? std::string("_") : std::to_string(ToInt(item->id())); };
  for (const Square* square : level.GetAllSquares()) {
    const MiddleItem* middle = square->MiddleItem();
    picture += std::to_string(square->row()) + "," + std::to_string(square->col()) + "=" + layer(square->BottomItem()) +
               "/" + layer(middle) + ":" + (middle != nullptr ? std::to_string(middle->color) : "-") + "/" +
               layer(square->CoverItem()) + " ";
  }
  const rt::GameObject* outline = level.gameObject().Find("ObjsRoot/BarRoot");
  return picture + "markers " + std::to_string(level.cellMaskList().size()) + " outline " +
         std::to_string(outline != nullptr ? outline->childCount() : 0);
}

TEST_F(GameStart, TheBoardComesOverTheFramesBeforeThePreviewAsABoardBuiltAtOnce) {
  // Seeded before both builds, so the pictures can only agree if the spread build draws its random
  // numbers in the same order as the one done at once.
  rt::Random::Get().Seed(5);
  const std::string atOnce = Picture(Build(SpreadBoard()));

  rt::Random::Get().Seed(5);
  BeginStart(SpreadBoard());
  EXPECT_TRUE(level().GetAllSquares().empty()) << "the level-start command's frame builds no cell";
  EXPECT_FALSE(level().IsBoardBuilt());
  size_t squares = 0;
  int frames = 0;
  // The cap of 60 frames ends the loop even if the build never finishes.
  for (; !level().IsBoardBuilt() && frames < 60; ++frames) {
    headless.StepFrames(1);
    const size_t now = level().GetAllSquares().size();
    // Three rows of five squares are the most for one frame. The difference is unsigned, so a
    // shrinking count would wrap to a huge number and fail as well.
    EXPECT_LE(now - squares, 3u * 5u) << "a few rows a frame, at frame " << frames;
    squares = now;
  }
  EXPECT_GT(frames, 3) << "the build is spread";
  // Frames are turned into seconds at the fixed step of 1/60 s; 12 frames, for example, are 0.2 s.
  EXPECT_LT(static_cast<float>(frames) / 60.0f, LevelManager::TARGET_PAGE_DELAY) << "done before the preview";
  EXPECT_TRUE(game->pages.empty());
  EXPECT_EQ(Picture(level()), atOnce) << "the same seed lays the same board, whether spread or not";
  EXPECT_TRUE(level().m_IsUpdate);
  Wait(LevelManager::TARGET_PAGE_DELAY);
  EXPECT_EQ(game->pages, std::vector<std::string>{"TargetPage"});
}

TEST_F(GameStart, PlayBeginningEarlyFinishesTheBoardFirst) {
  BeginStart(SpreadBoard());
  // Two frames leave this board half built, as it needs more than three.
  headless.StepFrames(2);
  level().ReadyStartGame();
  EXPECT_TRUE(level().IsBoardBuilt());
  // Seven rows of five squares less the hole: 7 * 5 - 1 = 34.
  EXPECT_EQ(level().GetAllSquares().size(), 34u);
  ASSERT_TRUE(Settle());
}

TEST_F(GameStart, EndingAGameWhileItsBoardIsBuiltStopsTheBuild) {
  BeginStart(SpreadBoard());
  headless.StepFrames(2);
  level().EndGame();
  // True means that no build is pending, not that a board exists.
  EXPECT_TRUE(level().IsBoardBuilt()) << "nothing is left to build";
  // Gives a build step or a preview that survived the end time to show itself.
  Wait(1);
  EXPECT_TRUE(level().GetAllSquares().empty());
  EXPECT_EQ(level().cellsRoot()->childCount(), 0u);
  EXPECT_TRUE(game->pages.empty()) << "no preview for a game that is gone";

  // A much smaller board than the first, so any square built late for the old one would push the
  // count above 3.
  BeginStart(Sketch{.middle = {"0/1 0/2 0/1"}});
  Wait(LevelManager::TARGET_PAGE_DELAY + 0.05f);
  EXPECT_EQ(level().GetAllSquares().size(), 3u);
  EXPECT_EQ(level().cellsRoot()->childCount(), 3u) << "nothing of the first board's build came later";
  EXPECT_EQ(game->pages, std::vector<std::string>{"TargetPage"});
}

TEST_F(GameStart, AtALowFrameRateThePreviewWaitsForTheBoard) {
  BeginStart(SpreadBoard());
  // A single frame longer than the whole delay: the time is up, but the build has had only one
  // frame's share of rows.
  headless.app().Step(LevelManager::TARGET_PAGE_DELAY + 0.1f);
  EXPECT_FALSE(level().IsBoardBuilt());
  EXPECT_TRUE(game->pages.empty()) << "the delay has passed, but the board is not there yet";
  while (!level().IsBoardBuilt()) headless.app().Step(0.2f);
  // The preview held back by the build gets one more frame to open once the board is there.
  headless.app().Step(0.2f);
  EXPECT_EQ(game->pages, std::vector<std::string>{"TargetPage"});
}

}  // namespace
}  // namespace engine_test
