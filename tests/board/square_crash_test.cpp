// Hits routed by the square to its layers, and the score they raise.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"

namespace board_test {
namespace {

class Hits : public BoardTest {};

// Each case hits one item once and reads the single score entry it raises. The weight is applied
// to the catalogue score and the result is rounded to the nearest whole number, a tie going to the
// even neighbour: 5 x 1.5 = 7.5 gives 8, while 7 x 1.5 = 10.5 gives 10 and not 11.
TEST_F(Hits, PointsAreWeightedAndRoundedHalfToEven) {
  // Row stripes (1) and the +5 piece (16) are not plain pieces: no combo bonus even if one were set.
  UseScores({{1, 5}, {2, 7}, {16, 3}, {15, 1}});
  struct Case {
    int32_t id;
    CrashType type;
    int32_t points;
  };
  // The weights the expected points imply are 1 for MATCH and HAMMER, 1.5 for STRIPE, 2 for
  // SUDOKU, 2.5 for COLORFUL, 3.5 for STRIPE_AND_SUDOKU and 5 for COLOR_AND_COLOR. Scores are
  // chosen so that ties fall on both odd and even whole parts.
  const Case cases[] = {
      {1, CrashType::STRIPE, 8},     // 7.5
      {2, CrashType::STRIPE, 10},    // 10.5
      {16, CrashType::COLORFUL, 8},  // 7.5
      {15, CrashType::COLORFUL, 2},  // 2.5
      {2, CrashType::SUDOKU, 14},    {2, CrashType::MATCH, 7},           {2, CrashType::HAMMER, 7},
      {2, CrashType::COLOR_AND_COLOR, 35}, {1, CrashType::STRIPE_AND_SUDOKU, 18},  // 17.5
  };
  for (const Case& c : cases) {
    // Every case starts from an empty scene and a new ScoreLog, so no item or entry of the
    // previous case can be counted.
    app.scene().Clear();
    Build(Sketch{.middle = {std::to_string(c.id) + "/1"}});
    ScoreLog scores;
    At(0, 0).OnInternalCrash(c.type, nullptr);
    ASSERT_EQ(scores.entries.size(), 1u) << c.id << " " << ToString(c.type);
    EXPECT_EQ(scores.entries[0].score, c.points) << c.id << " " << ToString(c.type);
    EXPECT_EQ(scores.entries[0].type, c.type);
    EXPECT_TRUE(scores.entries[0].internal);
  }
}

TEST_F(Hits, ABombOnAPieceOnAFloorScoresBothWithTheComboOnTop) {
  // Shipped scores: the ice floor (9, kind 0) 100, a plain piece 20.
  for (int32_t combo : {0, 2}) {
    app.scene().Clear();
    Build(Sketch{.middle = {"0/1"}, .bottom = {"9/0/1"}});
    level().combo = combo;
    ScoreLog scores;
    At(0, 0).OnInternalCrash(CrashType::SUDOKU, nullptr);
    ASSERT_EQ(scores.entries.size(), 1u);
    // The combo adds one catalogue score per step to each item and is not multiplied by the
    // weight. Without a combo this is 200 + 40 = 240; with a combo of 2 it is 200 + 200 + 40 + 40
    // = 480. Floor and piece share one entry.
    EXPECT_EQ(scores.entries[0].score, 2 * 100 + combo * 100 + 2 * 20 + combo * 20) << "combo " << combo;
    EXPECT_TRUE(At(0, 0).BottomItem()->destroying);
    EXPECT_TRUE(Middle(0, 0)->destroying);
  }
}

TEST_F(Hits, TheFloorIsHitOnlyUnderAPieceAColourfulPieceOrNothing) {
  struct Case {
    const char* middle;
    bool floorHit;
  };
  for (const Case& c : {Case{"0/1", true}, Case{"8", true}, Case{"_", true}, Case{"3/0/2", false},
                        Case{"19", false}}) {
    app.scene().Clear();
    // The floor starts with two hit points, so a hit that reaches it leaves 1 and a hit that is
    // stopped above it leaves 2.
    Build(Sketch{.middle = {c.middle}, .bottom = {"9/0/2"}});
    At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
    EXPECT_EQ(At(0, 0).BottomItem()->life, c.floorHit ? 1 : 2) << c.middle;
  }
}

// The cover is hit in place of the layers below it: one entry is raised, for the cover alone, and
// neither the piece nor the floor loses life, even though this hit destroys the cover.
TEST_F(Hits, ACoverTakesEveryInternalHitAlone) {
  Build(Sketch{.middle = {"0/1"}, .bottom = {"9/0/1"}, .cover = {"5"}});
  ScoreLog scores;
  At(0, 0).OnInternalCrash(CrashType::STRIPE, nullptr);
  ASSERT_EQ(scores.entries.size(), 1u);
  EXPECT_EQ(scores.entries[0].score, 150) << "the lock's 100, weighted 1.5";
  EXPECT_EQ(Middle(0, 0)->life, 1);
  EXPECT_FALSE(Middle(0, 0)->destroying);
  EXPECT_FALSE(At(0, 0).BottomItem()->destroying);
  EXPECT_TRUE(At(0, 0).CoverItem()->destroying);
}

// An external hit comes from a match on a neighbouring square. The table covers both outcomes for
// covers and for pieces, and a cover that ignores the hit still keeps it from the piece.
TEST_F(Hits, ExternalHitsReachOnlyCoversOfKindOneAndStones) {
  struct Case {
    const char* middle;
    const char* cover;
    int32_t score;       // unweighted
    int32_t middleLife;  // after the hit
  };
  const Case cases[] = {
      {"0/1", "5", 0, 1},        // a lock (kind 0) is not hurt by a match next to it
      {"0/1", "6/0/2", 100, 1},  // oil (kind 1) loses a hit point and protects the piece
      {"0/1", "_", 0, 1},        // a plain piece ignores matches next to it
      {"3/0/2", "_", 100, 1},    // stones feel them
      {"11", "_", 0, 1},         // exit pieces do not
  };
  for (const Case& c : cases) {
    app.scene().Clear();
    Build(Sketch{.middle = {c.middle}, .cover = {c.cover}});
    ScoreLog scores;
    At(0, 0).OnExternalCrash(CrashType::MATCH);
    // The total is compared instead of the entry count because several cases expect no entry at
    // all, which adds up to 0.
    EXPECT_EQ(scores.Total(), c.score) << c.middle << " under " << c.cover;
    for (const auto& entry : scores.entries) EXPECT_FALSE(entry.internal);
    EXPECT_EQ(Middle(0, 0)->life, c.middleLife) << c.middle << " under " << c.cover;
    EXPECT_FALSE(Middle(0, 0)->destroying) << c.middle << " under " << c.cover;
  }
}

// With two hit points the lock outlives the stripe, and the piece is still untouched: a cover
// absorbs the whole hit whether or not it breaks. The external match before it changes nothing, so
// the stripe alone takes the lock from 2 to 1.
TEST_F(Hits, ALockHitByAStripeShieldsThePieceBelow) {
  Build(Sketch{.middle = {"0/1"}, .cover = {"5/0/2"}});
  At(0, 0).OnExternalCrash(CrashType::MATCH);
  EXPECT_EQ(At(0, 0).CoverItem()->life, 2);
  At(0, 0).OnInternalCrash(CrashType::STRIPE, nullptr);
  EXPECT_EQ(At(0, 0).CoverItem()->life, 1);
  EXPECT_EQ(Middle(0, 0)->life, 1);
}

TEST_F(Hits, NothingScoresWithoutACatalogueScore) {
  // Zero and negative catalogue scores both have to stay silent; the stone's negative score is
  // tried with an internal and an external hit.
  UseScores({{0, 0}, {3, -5}});
  Build(Sketch{.middle = {"0/1 3/0/2"}});
  ScoreLog scores;
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  At(0, 1).OnInternalCrash(CrashType::MATCH, nullptr);
  At(0, 1).OnExternalCrash(CrashType::MATCH);
  EXPECT_TRUE(scores.entries.empty());
  EXPECT_TRUE(Middle(0, 0)->destroying) << "the hit itself still lands";
}

TEST_F(Hits, AHugeCatalogueScoreSaturates) {
  // The weight of 5 alone makes 10,000,000,000 and the combo adds 6,000,000,000 more, far beyond
  // INT32_MAX (2,147,483,647). The sum must be clamped, not wrapped to a smaller or negative
  // number.
  UseScores({{0, 2'000'000'000}});
  Build(Sketch{.middle = {"0/1"}});
  level().combo = 3;
  ScoreLog scores;
  At(0, 0).OnInternalCrash(CrashType::COLOR_AND_COLOR, nullptr);
  ASSERT_EQ(scores.entries.size(), 1u);
  EXPECT_EQ(scores.entries[0].score, INT32_MAX);
}

}  // namespace
}  // namespace board_test
