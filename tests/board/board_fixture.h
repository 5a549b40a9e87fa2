// Board tests: boards built in a small stand-in for the match engine, so that squares and items are
// tested on their own. The world answers the board's queries from its grid and keeps what the
// items told it (the game state, the tween flag, moves given) for the test to read.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/board_world.h"
#include "board/square_grid.h"
#include "levels/level_data.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "support/board_fixture.h"

namespace board_test {

class BoardTestWorld final : public rt::ComponentOf<BoardTestWorld>, public BoardWorld {
 public:
  // The squares of `level` under this object's "Cells", the items under its "Items".
  void Build(std::shared_ptr<LevelData> level);

  Square* GetSquare(int32_t row, int32_t col) const override { return grid_.GetSquare(row, col); }
  std::vector<Square*> GetAllSquares() const override { return grid_.GetAllSquares(); }
  rt::GameObject* itemsRoot() const override { return items_.Get(); }
  int32_t ColorLimit() const override { return data ? data->colorLimit : 0; }
  void SetGameState(Tessera::GameState state) override { state_ = state; }
  Tessera::GameState GameState() const { return state_; }
  void SetTweenFlag(bool on) override { m_TweenFlag = on; }
  bool TweenFlag() const override { return m_TweenFlag; }
  int64_t CurrentCombo() const override { return combo; }
  void Add5() override { movesGiven += 5; }
  bool CheckOnTheExit(const Square* target) const override;
  void SetVirusGrowFlag(bool) override { virusCanGrow_ = false; }
  bool GetVirusGrowFlag() const override { return virusCanGrow_; }
  void ReSetGameFlag() { virusCanGrow_ = true; }
  // Hits them in turn, as the engine does; the lists are kept.
  void ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time) override;

  std::shared_ptr<LevelData> data;
  bool m_TweenFlag = false;
  int64_t combo = 0;
  int32_t movesGiven = 0;
  struct RemovalList {
    std::vector<rt::Ref<Square>> squares;
    float time;
  };
  std::vector<RemovalList> removals;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  SquareGrid grid_;
  rt::Ref<rt::GameObject> cells_;
  rt::Ref<rt::GameObject> items_;
  Tessera::GameState state_ = Tessera::GameState::NONE;
  bool virusCanGrow_ = true;
};

class BoardTest : public BoardFixture {
 protected:
  // A fresh world holding the board of `level`.
  BoardTestWorld& Build(const nlohmann::json& level);
  BoardTestWorld& Build(const Sketch& sketch) { return Build(ToLevelJson(sketch)); }
  // The world of the last board.
  BoardTestWorld& level();

 private:
  rt::Ref<BoardTestWorld> world_;
};

}  // namespace board_test
