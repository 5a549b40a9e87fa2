// Every cell of a shipped level can be refilled. With its pieces, stones and covers gone (as they
// go in play), one fall must fill the whole board again: a cell it leaves empty would stay a hole
// for the rest of the level, however the player clears around it.
#include <filesystem>
#include <string>

#include "engine/engine_fixture.h"
#include "levels/shipped_content.h"

namespace engine_test {
namespace {

using nlohmann::json;

std::string LevelFile(int32_t number) { return "resources/Levels/" + std::to_string(number) + ".json"; }

// The level with nothing on its cells but the floor; tutorials would pin the board to their swap.
json Emptied(json level) {
  for (const char* layer : {"middleItems", "coverItems"}) {
    if (level.contains(layer)) {
      for (json& cell : level[layer]) cell = nullptr;
    }
  }
  level.erase("guideDataList");
  return level;
}

class ShippedRefill : public EngineTest {};

TEST_F(ShippedRefill, OneFallFillsEveryCellOfAnEmptiedLevel) {
  int32_t checked = 0;
  for (int32_t n = 1; std::filesystem::exists(levels_test::SourceRoot() / LevelFile(n)); ++n, ++checked) {
    SCOPED_TRACE("Levels/" + std::to_string(n));
    const json level = Emptied(json::parse(levels_test::ReadSourceFile(LevelFile(n))));
    LevelManager& manager = Build(level);
    manager.CalculateItemFall();
    for (int32_t row = 0; row < manager.maxRows(); ++row) {
      for (int32_t col = 0; col < manager.maxCols(); ++col) {
        const Square* square = manager.GetSquare(row, col);
        EXPECT_TRUE(square == nullptr || square->MiddleItem() != nullptr)
            << "nothing falls into (" << row << ", " << col << ")";
      }
    }
  }
  EXPECT_GE(checked, 12);
}

}  // namespace
}  // namespace engine_test
