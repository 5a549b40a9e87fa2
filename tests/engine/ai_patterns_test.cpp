// The move finder's scan: which move a return to play finds first, and what counts as a move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ai_fixture.h"

namespace board_test {
namespace {

class MoveScan : public AiTest {
 protected:
  // The move a search shows on the board once play is possible, or empty (then the no-moves word
  // is up).
  std::vector<Cell> SearchOn(const Sketch& sketch) {
    StartOver();
    outside->words.clear();
    BuildGame(sketch);
    level().SetGameState(GameState::PLAYING);
    ai().OnCheckPossibleCombines();
    Wait(AI::SEARCH_DELAY + 0.05f);
    return HintCells();
  }
};

// An empty 5 x 5 board with a piece of colour 2 at the centre and three of colour 1 at the offsets.
Sketch CentreBoard(const std::vector<AiTest::Cell>& ones) {
  std::vector<std::vector<std::string>> cells(5, std::vector<std::string>(5, "_"));
  cells[2][2] = "0/2";
  for (const auto& [row, col] : ones) cells[static_cast<size_t>(2 + row)][static_cast<size_t>(2 + col)] = "0/1";
  Sketch sketch;
  for (const auto& row : cells) {
    std::string text;
    for (const std::string& cell : row) text += cell + " ";
    sketch.middle.push_back(text);
  }
  return sketch;
}

TEST_F(MoveScan, EachLinePatternIsFoundWithItsSquaresInOrder) {
  // (moveThis, match1, match2) relative to moveHere, in the order the patterns are tried.
  const std::vector<std::vector<Cell>> patterns = {
      {{1, 0}, {0, -1}, {0, -2}},  {{-1, 0}, {0, -1}, {0, -2}}, {{1, 0}, {0, 1}, {0, 2}},
      {{-1, 0}, {0, 1}, {0, 2}},   {{0, 1}, {-2, 0}, {-1, 0}},  {{0, 1}, {1, 0}, {2, 0}},
      {{0, -1}, {-1, 0}, {-2, 0}}, {{0, -1}, {1, 0}, {2, 0}},   {{0, -1}, {0, 1}, {0, 2}},
      {{0, 1}, {0, -1}, {0, -2}},  {{-1, 0}, {1, 0}, {2, 0}},   {{1, 0}, {-1, 0}, {-2, 0}},
      {{0, -1}, {1, 0}, {-1, 0}},  {{0, 1}, {1, 0}, {-1, 0}},   {{-1, 0}, {0, -1}, {0, 1}},
      {{1, 0}, {0, -1}, {0, 1}},
  };
  for (size_t i = 0; i < patterns.size(); ++i) {
    std::vector<Cell> expected{{2, 2}};
    for (const auto& [row, col] : patterns[i]) expected.emplace_back(2 + row, 2 + col);
    EXPECT_EQ(SearchOn(CentreBoard(patterns[i])), expected) << "pattern " << i + 1;
    EXPECT_TRUE(Pulsing(expected[0].first, expected[0].second) && Pulsing(expected[1].first, expected[1].second))
        << "pattern " << i + 1;
    EXPECT_FALSE(Pulsing(expected[2].first, expected[2].second)) << "pattern " << i + 1;
  }
  // Where two patterns hold at one cell the earlier one is shown: the pair on the left (1)
  // before the middle of the row (16).
  EXPECT_EQ(SearchOn(CentreBoard({{1, 0}, {0, -1}, {0, -2}, {0, 1}})),
            (std::vector<Cell>{{2, 2}, {3, 2}, {2, 1}, {2, 0}}));
}

TEST_F(MoveScan, ColumnsAreScannedFromTheLeftEachFromTheTop) {
  // On the first board the 1 below (1, 0) and the 1 below (0, 1) can each join the pair on their
  // right: the move at (1, 0) is found first, column 0 being scanned before column 1. The second
  // board lacks it and shows the other.
  EXPECT_EQ(SearchOn(Sketch{.middle = {"0/2 0/3 0/1 0/1", "0/0 0/1 0/1 0/2", "0/1 0/2 0/3 0/4"}}),
            (std::vector<Cell>{{1, 0}, {2, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(SearchOn(Sketch{.middle = {"0/2 0/3 0/1 0/1", "0/0 0/1 0/4 0/2", "0/4 0/2 0/3 0/4"}}),
            (std::vector<Cell>{{0, 1}, {1, 1}, {0, 2}, {0, 3}}));
}

TEST_F(MoveScan, SpecialSwapsWhenNoLineCanBeMade) {
  // No line can be made on these boards; the middle row decides.
  struct Case {
    std::vector<std::string> middle;
    std::vector<std::string> cover;
    std::vector<Cell> hint;
  };
  const std::vector<std::string> plain = {"0/0 0/1 0/2", "", "0/1 0/2 0/3"};
  auto with = [&plain](const char* centre) { return std::vector<std::string>{plain[0], centre, plain[2]}; };
  const Case cases[] = {
      {with("0/3 1/0 7/1"), {}, {{1, 1}, {1, 2}}},  // a stripe next to a bomb
      {with("0/3 2/0 1/1"), {}, {{1, 1}, {1, 2}}},  // two stripes
      {with("0/3 0/4 8"), {}, {{1, 1}, {1, 2}}},    // a colourful piece next to a plain piece
      {{"_ _ _", "_ 8 8", "_ _ _"}, {}, {{1, 1}, {1, 2}}},  // two colourful pieces
      {with("0/3 1/4 0/1"), {}, {}},                 // a stripe next to a plain piece
      {with("0/3 1/4 7/1"), {"_ _ _", "_ 5 _"}, {}},  // a locked stripe
      {with("0/3 1/4 7/1"), {"_ _ _", "_ _ 6"}, {}},  // a bomb under oil
  };
  for (const Case& c : cases) {
    const std::vector<Cell> hint = SearchOn(Sketch{.middle = c.middle, .cover = c.cover});
    EXPECT_EQ(hint, c.hint) << c.middle[1];
    if (!c.hint.empty()) {
      EXPECT_TRUE(Pulsing(1, 1) && Pulsing(1, 2)) << c.middle[1];
      EXPECT_EQ(outside->Count("No_more_matching"), 0u) << c.middle[1];
    } else {
      EXPECT_EQ(outside->Count("No_more_matching"), 1u) << c.middle[1];
      EXPECT_EQ(level().GameState(), GameState::NONE) << c.middle[1];
    }
  }
}

TEST_F(MoveScan, ACoveredPieceMayOnlyBeOneOfThePair) {
  // Pattern 1 at the centre: moveHere (2, 2), moveThis (3, 2), the pair (2, 1) and (2, 0).
  struct Case {
    Cell covered;
    bool move;
  };
  for (const Case& c : {Case{{2, 2}, false}, Case{{3, 2}, false}, Case{{2, 1}, true}, Case{{2, 0}, true}}) {
    Sketch sketch = CentreBoard({{1, 0}, {0, -1}, {0, -2}});
    sketch.cover.assign(5, "_ _ _ _ _");
    std::string& row = sketch.cover[static_cast<size_t>(c.covered.first)];
    row[static_cast<size_t>(2 * c.covered.second)] = '5';
    const std::vector<Cell> hint = SearchOn(sketch);
    EXPECT_EQ(!hint.empty(), c.move) << c.covered.first << "," << c.covered.second;
  }
}

}  // namespace
}  // namespace board_test
