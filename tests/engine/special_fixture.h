// Special pieces set off by played swaps: a 7 x 7 board of plain pieces in a pattern without lines
// (colour (2 row + col) mod 5), with chosen cells drawn over it, and a picture of the pieces the
// move has hit ("x": on its way out or gone) taken before anything falls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace engine_test {

class SpecialTest : public EngineTest {
 protected:
  static constexpr int32_t kSize = 7;

  // The pattern board with `cells` drawn over it ("id/colour", "id" …); colour 5 is free for the
  // pieces a test lines up, as the pattern never uses it.
  static Sketch Board(const std::map<std::pair<int32_t, int32_t>, std::string>& cells) {
    Sketch sketch{.extra = {{"colorLimit", 6}}};
    for (int32_t r = 0; r < kSize; ++r) {
      std::string row;
      for (int32_t c = 0; c < kSize; ++c) {
        auto drawn = cells.find({r, c});
        if (!row.empty()) row += " ";
        row += drawn != cells.end() ? drawn->second : "0/" + std::to_string((2 * r + c) % 5);
      }
      sketch.middle.push_back(row);
    }
    return sketch;
  }

  // The swap, played until the engine has decided it (the state has left SWITCHING).
  void Play(Cell first, Cell second) {
    Swap(first, second);
    ASSERT_TRUE(headless.AdvanceUntil(
        [this] { return level().GameState() != GameState::SWITCHING && level().GameState() != GameState::PLAYING; },
        2))
        << "the swap was never decided";
  }

  // One string per row: "x" for a hit piece (going or gone), "o" for a standing one.
  std::vector<std::string> Picture() {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < level().maxRows(); ++r) {
      std::string row;
      for (int32_t c = 0; c < level().maxCols(); ++c) {
        const MiddleItem* middle = Middle(r, c);
        row += middle == nullptr || middle->destroying ? 'x' : 'o';
      }
      rows.push_back(row);
    }
    return rows;
  }

  bool Standing(int32_t row, int32_t col) {
    const MiddleItem* middle = Middle(row, col);
    return middle != nullptr && !middle->destroying;
  }

  int32_t CountSound(std::string_view path) {
    int32_t n = 0;
    for (const std::string& played : game->SoundPaths()) n += played == path ? 1 : 0;
    return n;
  }
};

}  // namespace engine_test
