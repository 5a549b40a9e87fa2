// Move-finder tests. The scan and the rearrangement are tried on boards from the board fixture with
// the engine's state set by hand (AiTest); the hint's timing and the return to play run in a
// started game (AiGameTest). In both the rest of the program stands in as the game wires it: a
// return to play starts a hint search, leaving play stops the hint, and a praise word that ends
// play for a moment sets NONE and is held until the test ends it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine_board_fixture.h"
#include "board/match_item.h"
#include "engine/ai.h"
#include "engine/engine_fixture.h"
#include "engine/level_requests.h"

namespace board_test {

class HintOutside final : public FirstLaunchRequests {
 public:
  struct Word {
    std::string name;
    std::function<void()> callback;
  };
  std::vector<Word> words;
  std::vector<std::string> pages;

  size_t Count(std::string_view name) const {
    size_t count = 0;
    for (const Word& word : words) count += word.name == name ? 1 : 0;
    return count;
  }

  void ShowPage(std::string_view pageName) override { pages.emplace_back(pageName); }
  void PopPraiseWord(std::string_view name, int32_t, std::function<void()> callback) override {
    if (name == "No_more_matching" || name == "move_bonus") LevelManager::Instance().SetGameState(GameState::NONE);
    words.push_back({std::string(name), std::move(callback)});
  }
  void InitGuide(const std::vector<LevelGuideData>&) override {}
  void ResetGuide() override {}
  bool CheckDoGuide() override { return false; }
  bool IsGuiding() override { return false; }
  void OnCheckPossibleCombines() override { AI::Instance().OnCheckPossibleCombines(); }
  void ResetTips() override { AI::Instance().ResetTips(); }
  void PlaySound(std::string_view, float, bool) override {}
  void PlayBacksound(std::string_view, bool) override {}
};

using AiCell = std::pair<int32_t, int32_t>;

// The squares of the last move found, as (row, col); (-1, -1) for a square that has gone.
inline std::vector<AiCell> HintCells() {
  std::vector<AiCell> cells;
  for (const rt::Ref<Square>& square : AI::Instance().nextMoveSquares()) {
    cells.emplace_back(square.IsValid() ? AiCell{square->row(), square->col()} : AiCell{-1, -1});
  }
  return cells;
}

// Three neighbouring pieces of one colour in a row or a column somewhere on the board.
inline bool AnyLineOnBoard() {
  for (Square* square : LevelManager::Instance().GetAllSquares()) {
    if (!square->FindMatchAround(FindSeparating::NONE, 3).empty()) return true;
  }
  return false;
}

inline bool Pulsing(const Square& square) {
  const MiddleItem* piece = square.MiddleItem();
  return piece != nullptr && piece->tipsTween().IsPlaying();
}

class AiTest : public EngineBoardTest {
 public:
  using Cell = AiCell;

 protected:
  AiTest() { LevelRequests::Get().Set(outside); }

  // A goal that no test meets, so that the game stays undecided.
  LevelManager& BuildGame(Sketch sketch) {
    sketch.extra["targetList"] = {{{"itemData", {{"id", 0}, {"color", 0}}}, {"count", 99}}};
    return Build(sketch);
  }
  AI& ai() { return AI::Instance(); }
  bool Pulsing(int32_t row, int32_t col) { return board_test::Pulsing(At(row, col)); }
  int32_t ColourAt(int32_t row, int32_t col) { return MiddleAs<MatchItem>(row, col).color; }

  std::shared_ptr<HintOutside> outside = std::make_shared<HintOutside>();
};

class AiGameTest : public engine_test::EngineTest {
 public:
  using Cell = AiCell;

 protected:
  AiGameTest() { LevelRequests::Get().Set(outside); }

  AI& ai() { return AI::Instance(); }

  std::shared_ptr<HintOutside> outside = std::make_shared<HintOutside>();
};

}  // namespace board_test
