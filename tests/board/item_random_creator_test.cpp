// Generation tables turned into draw lists.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "board/item_random_creator.h"
#include "runtime/core/app.h"
#include "runtime/core/random.h"

namespace board_test {
namespace {

using namespace Tessera;

// (id, colour) -> copies in the draw list.
using Counts = std::map<std::pair<int32_t, int32_t>, int>;

// Indexing the map creates a missing count as 0, so the first copy of a record brings it to 1. The
// order of the list is lost here, and tests that depend on it read probabilityMap directly.
Counts CountsOf(const ItemRandomCreator& creator) {
  Counts counts;
  for (const BaseItemData& record : creator.probabilityMap()) ++counts[{ToInt(record.id), record.color}];
  return counts;
}

// An entry as a level file writes it: the stored id.
GenData Entry(int32_t id, int32_t colour, int32_t probability) {
  return {.itemData = BaseItemData(ITEM_ID{id}, colour, 1), .Probability = probability};
}

// Plain pieces have id 0, so only colour and copies need to be given.
Counts Plain(std::initializer_list<std::pair<int32_t, int>> colours) {
  Counts counts;
  for (const auto& [colour, copies] : colours) counts[{0, colour}] = copies;
  return counts;
}

TEST(DrawLists, WorkedExamples) {
  struct Case {
    const char* what;
    std::vector<GenData> table;
    int32_t colorLimit;
    Counts expected;
  };
  // The virus takes 10 of 100 places and the other 90 are split over five colours, 18 each. Its
  // own colour 0 does not count as naming plain colour 0, which still gets a full share.
  Counts virus = Plain({{0, 18}, {1, 18}, {2, 18}, {3, 18}, {4, 18}});
  virus[{10, 0}] = 10;
  // Named colours take their places first and the rest is split over the unnamed ones: 40 for
  // colour 0 leaves 60 / 4 = 15 each. A remainder adds one to each share, so a list can exceed
  // 100, as 3 x 34 = 102 does. Entries beyond the limit are dropped and their places go back to
  // the even split.
  const Case cases[] = {
      {"no table, 5 colours", {}, 5, Plain({{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}})},
      {"no table, 6 colours", {}, 6, Plain({{0, 17}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}})},
      {"colour 0 at 40", {Entry(0, 0, 40)}, 5, Plain({{0, 40}, {1, 15}, {2, 15}, {3, 15}, {4, 15}})},
      {"a virus at 10", {Entry(10, 0, 10)}, 5, virus},
      {"colour 5 at 0", {Entry(0, 5, 0)}, 6, Plain({{0, 21}, {1, 21}, {2, 21}, {3, 21}, {4, 21}, {5, 1}})},
      {"no table, 4 colours", {}, 4, Plain({{0, 25}, {1, 25}, {2, 25}, {3, 25}})},
      {"no table, 3 colours: a remainder of 1 still adds one of each", {}, 3, Plain({{0, 34}, {1, 34}, {2, 34}})},
      {"colour 2 twice at 60", {Entry(0, 2, 60), Entry(0, 2, 60)}, 5, Plain({{2, 100}})},
      {"only colours beyond the limit", {Entry(0, 4, 50), Entry(0, 5, 50)}, 4,
       Plain({{0, 25}, {1, 25}, {2, 25}, {3, 25}})},
  };
  for (const Case& c : cases) {
    const ItemRandomCreator creator(c.table, c.colorLimit);
    // Whole maps are compared, so an unexpected extra record fails the case just as a wrong count
    // does.
    EXPECT_EQ(CountsOf(creator), c.expected) << c.what;
  }
}

TEST(DrawLists, ASecondEntryIsCutToWhatRemains) {
  const ItemRandomCreator creator({Entry(0, 2, 60), Entry(7, 2, 60)}, 5);
  ASSERT_EQ(creator.probabilityMap().size(), 100u);
  // Places are filled in table order: indices 0 to 59 belong to the first entry and the second
  // starts at 60. It asks for 60 but gets the 40 that are left.
  EXPECT_EQ(creator.probabilityMap()[59].id, ITEM_ID::MATCH_ITEM);
  EXPECT_EQ(creator.probabilityMap()[60].id, ITEM_ID::BOMB_ITEM);
  EXPECT_EQ(CountsOf(creator)[std::pair(7, 2)], 40);
  // Two entries name colour 2, yet it is listed once.
  EXPECT_EQ(creator.colorFlag(), std::vector<int32_t>{2});
}

TEST(DrawLists, DrawsAreUniformOverTheList) {
  // This is the one test here that draws. The others only build lists and need no app.
  rt::App app;
  rt::Random::Get().Seed(7);
  const ItemRandomCreator creator({Entry(0, 1, 75)}, 2);  // colour 1 x 75, colour 0 x 25
  int ones = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ones += creator.GetRandomItemData().color == 1 ? 1 : 0;
  // The standard error for 4000 draws is about 0.007, so 0.03 leaves over four times that, and the
  // seed makes the result repeatable.
  EXPECT_NEAR(static_cast<double>(ones) / kDraws, 0.75, 0.03);
}

TEST(DrawLists, NoColoursNoList) {
  // There is no colour to split the 100 places over, so the list stays empty.
  const ItemRandomCreator creator({}, 0);
  EXPECT_TRUE(creator.probabilityMap().empty());
}

}  // namespace
}  // namespace board_test
