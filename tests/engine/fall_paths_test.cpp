// The ways a piece falls: straight down first, else diagonally (to the right first) into a hole
// that nothing above can fill, through warp gates, and never through a closed border.
#include "board/fall_info.h"
#include "engine/engine_fixture.h"

namespace engine_test {
namespace {

using nlohmann::json;

json Gate(Cell entry, Cell exit) {
  return {{"beginRow", entry.row}, {"beginCol", entry.col}, {"endRow", exit.row}, {"endCol", exit.col}};
}

struct Entry {
  int32_t step;
  Cell target;
  bool door;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> PathOf(const MiddleItem* piece) {
  std::vector<Entry> path;
  if (piece == nullptr) return path;
  for (const FallInfo& info : piece->fallPath()) {
    path.push_back({info.Step(), {info.Target()->row(), info.Target()->col()}, info.IsDoor()});
  }
  return path;
}

class FallPaths : public EngineTest {};

TEST_F(FallPaths, APieceSlidesOnlyIntoAHoleNothingAboveCanFill) {
  // Under a stone nothing comes from above: the neighbour slides in.
  Build(Sketch{.middle = {"0/1 3", "0/2 _"}});
  MiddleItem* piece = Middle(0, 0);
  level().CalculateItemFall();
  EXPECT_EQ(Middle(1, 1), piece);
  EXPECT_EQ(PathOf(piece), (std::vector<Entry>{{0, {1, 1}, false}}));
  EXPECT_NE(Middle(0, 0), nullptr) << "its generator refilled the place it left";

  // Under a generator the hole is filled from above.
  Build(Sketch{.middle = {"0/1 _", "0/2 _"}});
  piece = Middle(0, 0);
  level().CalculateItemFall();
  EXPECT_EQ(Middle(0, 0), piece);
  EXPECT_TRUE(piece->fallPath().empty());
  EXPECT_NE(Middle(1, 1), nullptr);
}

TEST_F(FallPaths, ASlideGoesRightBeforeLeft) {
  Build(Sketch{.middle = {"3 0/1 3", "_ 0/2 _"}});
  MiddleItem* first = Middle(0, 1);
  level().CalculateItemFall();
  EXPECT_EQ(Middle(1, 2), first);
  ASSERT_NE(Middle(1, 0), nullptr);
  EXPECT_EQ(PathOf(Middle(1, 0)), (std::vector<Entry>{{0, {0, 1}, false}, {1, {1, 0}, false}}))
      << "the next piece from the generator slides left";
}

TEST_F(FallPaths, APieceLeavesAGateEntryThroughItsExit) {
  // The gate's entry is (1, 0), its exit (0, 1); only (0, 0) generates.
  Build(Sketch{.middle = {"0/1 _", "0/2 _"},
               .extra = {{"doorList", {Gate({1, 0}, {0, 1})}}, {"genSquareList", {{{"row", 0}, {"col", 0}}}}}});
  MiddleItem* upper = Middle(0, 0);
  MiddleItem* onEntry = Middle(1, 0);
  level().CalculateItemFall();
  EXPECT_EQ(PathOf(onEntry), (std::vector<Entry>{{0, {0, 1}, true}, {1, {1, 1}, false}}));
  EXPECT_EQ(PathOf(upper), (std::vector<Entry>{{0, {1, 0}, false}, {1, {0, 1}, true}}))
      << "into the entry, then through the gate in the next step";
  EXPECT_TRUE(level().CheckVerticalAccess(&At(1, 1))) << "the gate's entry supplies its exit's column";
}

TEST_F(FallPaths, ASlideFromAGateEntryGoesBesideItsExit) {
  Build(Sketch{.middle = {"0/1 3 _", "0/2 0/3 0/4"},
               .extra = {{"doorList", {Gate({1, 0}, {0, 1})}}, {"genSquareList", {{{"row", 0}, {"col", 0}}}}}});
  MiddleItem* onEntry = Middle(1, 0);
  level().CalculateItemFall();
  EXPECT_EQ(Middle(0, 2), onEntry);
  EXPECT_EQ(PathOf(onEntry), (std::vector<Entry>{{0, {0, 2}, true}}));
}

TEST_F(FallPaths, AFenceClosesTheWayDown) {
  // A fence under (0, 0): its piece stays; the hole below fills diagonally from (0, 1).
  Build(Sketch{.middle = {"0/1 0/2", "_ 0/3"},
               .extra = {{"outItems", {{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 1}}}},
                         {"genSquareList", {{{"row", 0}, {"col", 1}}}}}});
  MiddleItem* fenced = Middle(0, 0);
  MiddleItem* beside = Middle(0, 1);
  level().CalculateItemFall();
  EXPECT_EQ(Middle(0, 0), fenced);
  EXPECT_TRUE(fenced->fallPath().empty());
  EXPECT_EQ(Middle(1, 0), beside);
  EXPECT_FALSE(level().CheckVerticalAccess(&At(1, 0)));
}

TEST_F(FallPaths, AFullBoardMovesNothing) {
  Build(Sketch{.middle = {"0/1 0/2", "0/3 0/4"}, .extra = {{"doorList", {Gate({1, 0}, {0, 1})}}}});
  level().CalculateItemFall();
  for (Square* square : level().GetAllSquares()) EXPECT_TRUE(square->MiddleItem()->fallPath().empty());
}

TEST_F(FallPaths, AGateLoopWithoutGeneratorStopsAfterItsStepLimit) {
  // The piece falls into the entry below it, through the gate back to the top, and again.
  Build(Sketch{.middle = {"0/1 3", "_ 0/2"},
               .extra = {{"doorList", {Gate({1, 0}, {0, 0})}}, {"genSquareList", {{{"row", 0}, {"col", 1}}}}}});
  MiddleItem* piece = Middle(0, 0);
  level().CalculateItemFall();
  EXPECT_EQ(piece->fallPath().size(), 4u * 2 * 2 + 16);
  EXPECT_TRUE(headless.Log()->Contains("the fall still moves", rt::LogLevel::Warning));
}

}  // namespace
}  // namespace engine_test
