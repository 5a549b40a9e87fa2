// The worked level of the designers' guide must stay a level the game accepts.
#include <gtest/gtest.h>

#include <string>

#include "levels/level_reader.h"
#include "shipped_content.h"

namespace Tessera {
namespace {

// The guide's example is run through the same validator and parser as a real level, so an edit to
// the document can fail this test. The expectations below describe particular cells of that
// example and have to change together with it.
TEST(LevelFormatGuide, WorkedLevelIsValidAndReadsAsDescribed) {
  const std::string guide = levels_test::ReadSourceFile("docs/level-format.md");
  // The opening fence with its newline is 8 characters long, which is where the 8 in the offsets
  // below comes from. The search stops at the first json block, so the worked level has to come
  // before any other json block in the guide.
  const auto begin = guide.find("```json\n");
  ASSERT_NE(begin, std::string::npos);
  const auto end = guide.find("```", begin + 8);
  ASSERT_NE(end, std::string::npos);
  const std::string text = guide.substr(begin + 8, end - begin - 8);

  // The 1 is the level number the example must carry. The assertion stops the test before parsing
  // if the text has any problem.
  ASSERT_EQ(ValidateLevelText(text, levels_test::ShippedCatalogue(), 1), DataProblems{});
  const LevelData level = ParseLevelData(nlohmann::json::parse(text));
  EXPECT_FALSE(level.HasSquare(3, 3));
  EXPECT_EQ(level.middleItems[level.CellIndex(1, 1)]->id, ITEM_ID::TWO_STONE);
  EXPECT_EQ(level.coverItems[level.CellIndex(1, 2)]->id, ITEM_ID::LOCK);
  EXPECT_EQ(level.bottomItems[level.CellIndex(2, 1)]->hp, 2);
  EXPECT_EQ(level.bottomItems[level.CellIndex(2, 2)]->hp, 1);
  EXPECT_TRUE(level.genSquareList.empty());
  // A row piece with colour 1 must match the guide's goal at position 0, even though the piece
  // passed in is built by hand and not taken from the board.
  EXPECT_EQ(level.FindCollectTarget(BaseItemData(ITEM_ID::ROW_ITEM, 2, 1)), 0);
}

}  // namespace
}  // namespace Tessera
