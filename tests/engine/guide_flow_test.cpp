// Tutorials played as a player plays them: taps on the board through the state machine, with the
// engine's guide calls going to the scene's guide manager.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/bottom_item.h"
#include "engine/engine_board_fixture.h"
#include "engine/level_guide_manager.h"
#include "engine/level_requests.h"
#include "levels/item_id.h"
#include "levels/level_loader.h"
#include "levels/level_reader.h"
#include "runtime/core/random.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"

namespace board_test {
namespace {

using nlohmann::json;

// The rest of the program as a first launch without screens, except that the tutorial runs on the
// guide manager and hint searches are counted.
class GuidedOutside final : public FirstLaunchRequests {
 public:
  int32_t hintSearches = 0;

  void ShowPage(std::string_view) override {}
  void PopPraiseWord(std::string_view, int32_t, std::function<void()> callback) override {
    if (callback) callback();
  }
  void InitGuide(const std::vector<LevelGuideData>& guides) override { Guide().Init(guides); }
  void ResetGuide() override { Guide().ResetGuide(); }
  bool CheckDoGuide() override { return Guide().CheckDoGuide(); }
  bool IsGuiding() override { return Guide().guideing(); }
  void OnCheckPossibleCombines() override { ++hintSearches; }
  void ResetTips() override {}
  void PlaySound(std::string_view, float, bool) override {}
  void PlayBacksound(std::string_view, bool) override {}

 private:
  static LevelGuideManager& Guide() { return *LevelGuideManager::Instance(); }
};

class GuideFlowTest : public EngineBoardTest {
 protected:
  GuideFlowTest() {
    LevelRequests::Get().Set(outside);
    app.scene().CreateObject("Guide").AddComponent<LevelGuideManager>();
    rt::GameObject& eye = app.scene().CreateObject("Main Camera");
    eye.tag = "MainCamera";
    camera = &eye.AddComponent<rt::Camera>();
  }

  LevelGuideManager& guide() { return *LevelGuideManager::Instance(); }

  // Starts the level, centres the camera on its board, begins play and waits for the first PLAYING.
  void Play(LevelData levelData) {
    LevelManager& manager = LevelManager::Instance();
    manager.StartGame(std::make_shared<LevelData>(std::move(levelData)));
    manager.FinishBoardBuild();
    const std::vector<Square*> squares = manager.GetAllSquares();
    const rt::Vec3 first = squares.front()->transform().position();
    const rt::Vec3 last = squares.back()->transform().position();
    camera->transform().SetPosition({(first.x + last.x) / 2, (first.y + last.y) / 2, -10});
    manager.ReadyStartGame();
    WaitForPlaying();
  }

  void WaitForPlaying() {
    for (int frame = 0; frame < 60 * 20; ++frame) {
      app.StepFrames(1);
      if (level().GameState() == GameState::PLAYING) return;
    }
    FAIL() << "the board never came to rest";
  }

  rt::Vec2 ScreenOf(int32_t row, int32_t col) {
    rt::Input& input = rt::Input::Current();
    return camera->WorldToScreenPoint(At(row, col).transform().position(), input.screenSize()).xy();
  }
  void Tap(int32_t row, int32_t col) {
    const rt::Vec2 point = ScreenOf(row, col);
    rt::Input::Current().FeedPointerDown(point);
    app.StepFrames(1);
    rt::Input::Current().FeedPointerUp(point);
    app.StepFrames(1);
  }
  void Drag(int32_t row, int32_t col, int32_t toRow, int32_t toCol) {
    rt::Input::Current().FeedPointerDown(ScreenOf(row, col));
    app.StepFrames(1);
    rt::Input::Current().FeedPointerMove(ScreenOf(toRow, toCol));
    app.StepFrames(1);
    rt::Input::Current().FeedPointerUp(ScreenOf(toRow, toCol));
    app.StepFrames(1);
  }
  int32_t MovesLeft() { return level().gameData->remainStep; }

  std::shared_ptr<GuidedOutside> outside = std::make_shared<GuidedOutside>();
  rt::Camera* camera = nullptr;
};

// Three steps on a board without a top row, so that nothing new falls in: step k swaps (3, 3k + 1)
// with (4, 3k + 1) and lines up three of colour k in row 4. No swap sets off a cascade.
LevelData ThreeStepLevel() {
  Sketch sketch{.middle = {". . . . . . . . .",
                           "0/2 0/4 0/2 0/0 0/2 0/0 0/1 0/4 0/1",
                           "0/1 0/2 0/1 0/2 0/3 0/2 0/4 0/0 0/4",
                           "0/3 0/0 0/3 0/4 0/1 0/4 0/3 0/2 0/3",
                           "0/0 0/4 0/0 0/1 0/3 0/1 0/2 0/0 0/2"}};
  json level = ToLevelJson(sketch);
  level["targetList"] = json::array({{{"itemData", {{"id", 0}, {"color", 0}}}, {"count", 99}}});
  json steps = json::array();
  for (int k = 0; k < 3; ++k) {
    const json inputs = json::array({{{"x", 3}, {"y", 3 * k + 1}}, {{"x", 4}, {"y", 3 * k + 1}}});
    steps.push_back({{"inputPoints", inputs}, {"ViewPoints", inputs}, {"imageUrl", "step" + std::to_string(k)}});
  }
  level["guideDataList"] = steps;
  return ParseLevelData(level);
}

TEST_F(GuideFlowTest, EachStepAllowsOnlyItsSwapAndHintsStartAfterTheLast) {
  Play(ThreeStepLevel());
  for (int32_t step = 0; step < 3; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const int32_t col = 3 * step + 1;
    ASSERT_TRUE(guide().guideing());
    ASSERT_EQ(guide().current(), step);
    EXPECT_EQ(outside->hintSearches, 0) << "no hints while the tutorial runs";
    const int32_t moves = MovesLeft();

    Tap(4, col - 1);  // outside the step: not even selected
    Tap(4, col);
    Tap(4, col - 1);  // a neighbour outside the step
    Drag(4, col, 4, col + 1);
    Drag(4, col, 3, col - 1);  // diagonal
    EXPECT_EQ(level().GameState(), GameState::PLAYING);
    EXPECT_EQ(MovesLeft(), moves);

    Tap(3, col);  // the step's other cell, next to the selection
    EXPECT_EQ(level().GameState(), GameState::SWITCHING);
    WaitForPlaying();
    EXPECT_EQ(MovesLeft(), moves - 1) << "the swap made its line";
  }
  EXPECT_FALSE(guide().guideing());
  EXPECT_EQ(guide().current(), 3);
  EXPECT_EQ(outside->hintSearches, 1) << "the entry into PLAYING after the last step searches for hints";
  for (Square* square : level().GetAllSquares()) EXPECT_TRUE(square->Interactable());
}

TEST_F(GuideFlowTest, ALevelWithoutATutorialSearchesForHintsAtOnce) {
  LevelData plain = ThreeStepLevel();
  plain.guideDataList.clear();
  Play(std::move(plain));
  EXPECT_FALSE(guide().guideing());
  EXPECT_EQ(outside->hintSearches, 1);
}

TEST_F(GuideFlowTest, TheFirstShippedLevelTeachesBothOfItsSwaps) {
  std::optional<LevelData> first = LoadLevel(1);
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(first->guideDataList.size(), 2u);
  Play(std::move(*first));
  for (const LevelGuideData& step : level().data->guideDataList) {
    ASSERT_TRUE(guide().guideing());
    const int32_t moves = MovesLeft();
    Tap(step.inputPoints[0].x, step.inputPoints[0].y);
    Tap(step.inputPoints[1].x, step.inputPoints[1].y);
    WaitForPlaying();
    EXPECT_EQ(MovesLeft(), moves - 1) << "the guided swap makes a line";
  }
  EXPECT_FALSE(guide().guideing());
  EXPECT_EQ(outside->hintSearches, 1);
}

// What a cell holds, as far as a guide's words speak of it: its piece, and the ice under it.
struct Piece {
  ITEM_ID id = kNoItemId;
  int32_t color = 0;
  int32_t life = 0;
  int32_t ice = 0;
  bool operator==(const Piece&) const = default;
};

// The first guided swap of the levels that bring in a new item, played on the shipped file: each must
// show what its words say, not merely make a line.
TEST_F(GuideFlowTest, TheGuidedSwapOfEachNewItemDoesWhatItsWordsSay) {
  using Board = std::function<Piece(int32_t, int32_t)>;
  struct Case {
    int32_t level;
    std::function<void(const Board& before, const Board& after)> check;
  };
  const Case cases[] = {
      // "Match on the ice to break it": the line stands on single ice, so the goal counts down at once.
      {5,
       [](const Board& before, const Board& after) {
         for (int32_t col = 2; col <= 4; ++col) {
           EXPECT_EQ(before(3, col).ice, 1) << "column " << col;
           EXPECT_EQ(after(3, col).ice, 0) << "column " << col;
         }
       }},
      // "Pieces fall through the gates into the board below": the line under the gates is refilled by
      // the pieces that stood above them.
      {10,
       [](const Board& before, const Board& after) {
         for (int32_t col = 3; col <= 5; ++col) EXPECT_EQ(after(5, col), before(3, col)) << "column " << col;
       }},
      // "After every move the road carries its row one step along": the stones away from the line ride
      // one cell to the right, and the last comes back in at the left.
      {11,
       [](const Board& before, const Board& after) {
         EXPECT_EQ(before(4, 6).id, ITEM_ID::TWO_STONE);
         EXPECT_EQ(after(4, 7), before(4, 6));
         EXPECT_EQ(before(4, 8).id, ITEM_ID::TWO_STONE);
         EXPECT_EQ(after(4, 0), before(4, 8));
       }},
      // "Only special pieces crack the top layers of this stone": the striped piece's sweep cracks it.
      {43,
       [](const Board& before, const Board& after) {
         EXPECT_EQ(before(5, 4).id, ITEM_ID::STRONG_STONE);
         EXPECT_EQ(after(5, 4).life, before(5, 4).life - 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Levels/" + std::to_string(c.level));
    std::optional<LevelData> data = LoadLevel(c.level);
    ASSERT_TRUE(data.has_value());
    ASSERT_FALSE(data->guideDataList.empty());
    const LevelGuideData step = data->guideDataList.front();
    rt::Random::Get().Seed(1);  // the same new pieces fall in, whichever case ran before
    Play(std::move(*data));
    const auto snapshot = [this] {
      std::map<std::pair<int32_t, int32_t>, Piece> pieces;
      for (Square* square : level().GetAllSquares()) {
        Piece& piece = pieces[{square->row(), square->col()}];
        if (const MiddleItem* item = square->MiddleItem()) piece = {item->id(), item->color, item->life};
        if (const BottomItem* ice = square->BottomItem()) piece.ice = ice->life;
      }
      return [pieces](int32_t row, int32_t col) {
        const auto found = pieces.find({row, col});
        return found == pieces.end() ? Piece{} : found->second;
      };
    };
    const Board before = snapshot();
    Tap(step.inputPoints[0].x, step.inputPoints[0].y);
    Tap(step.inputPoints[1].x, step.inputPoints[1].y);
    WaitForPlaying();
    c.check(before, snapshot());
  }
}

}  // namespace
}  // namespace board_test
