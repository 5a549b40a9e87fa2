// The score the squares' hits raise, the goals items count for, the combo praise at the end of a
// move, and the sounds of hit items.
#include <string>
#include <vector>

#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

// Calls the level's hit, goal, combo and sound handlers directly on small built boards, without
// playing a swap, so each expected number follows from the calls in the test itself. The tests
// write the counters by hand, call a handler, then read back the counters and what the recorders
// heard: score announcements, praise words and sounds. The recorders add up over calls, so tests
// that loop over cases clear them before each case.
class Score : public MatchTest {};

TEST_F(Score, SquareHitsAddUpAndAreAnnounced) {
  Build(Sketch{.middle = {"0/1 0/2"}});
  level().OnSquareInterCruash(At(0, 0), 30, CrashType::MATCH);
  level().OnSquareExterCruash(At(0, 1), 100, CrashType::STRIPE);
  EXPECT_EQ(counters().totalScore, 130);
  EXPECT_EQ(scores.bare, 2);
  // The next hit of 30 would pass the maximum by 20. The sum must stop at INT32_MAX, as a wrapped
  // total would turn negative.
  counters().totalScore = INT32_MAX - 10;
  level().OnSquareInterCruash(At(0, 0), 30, CrashType::MATCH);
  EXPECT_EQ(counters().totalScore, INT32_MAX) << "the total saturates";
}

TEST_F(Score, AColourGoalCountsEveryColouredPieceOfItsColour) {
  Build(Sketch{.middle = {"0/1"},
               .extra = {{"targetList",
                          {{{"itemData", {{"id", 0}, {"color", 1}}}, {"count", 9}},
                           {{"itemData", {{"id", 9}, {"color", 0}}}, {"count", 3}}}}}});
  struct Case {
    BaseItemData item;
    int32_t target;
  };
  using enum ITEM_ID;
  // The target is an index into targetList, or -1. The goal at index 0 names id 0, yet a bomb of
  // colour 1 counts for it too; the colourful piece does not, even when it carries colour 1. Ice
  // finds its goal at index 1.
  for (const Case& c : {Case{{MATCH_ITEM, 1, 1}, 0}, Case{{BOMB_ITEM, 1, 1}, 0}, Case{{REMAIN_ITEM, 1, 1}, 0},
                        Case{{COLORFUL_ITEM, 1, 1}, -1}, Case{{MATCH_ITEM, 2, 1}, -1}, Case{{ICE, 0, 1}, 1}}) {
    EXPECT_EQ(level().CheckTarget(c.item), c.target) << "id " << ToInt(c.item.id) << " colour " << c.item.color;
  }
}

TEST_F(Score, TheComboOfAMoveEarnsItsPraiseWordAndSound) {
  struct Case {
    int32_t combo;
    int32_t word;  // -1: none
  };
  // The word is combo - 3, capped at 3: a combo of 3 gives word 0, while 6 and 7 both give word 3.
  // Below 3 there is no praise.
  for (const Case& c : {Case{2, -1}, Case{3, 0}, Case{4, 1}, Case{5, 2}, Case{6, 3}, Case{7, 3}}) {
    SCOPED_TRACE(c.combo);
    StartOver();
    *outside = RecordedGame{};
    Build(Sketch{.middle = {"0/1"}});
    counters().matchCombo = c.combo;
    // The same value in every case, so the word can only follow matchCombo; it is not zero, so the
    // reset checked below shows.
    counters().currentCombo = 4;
    level().ResetGameData();
    if (c.word < 0) {
      EXPECT_TRUE(outside->words.empty());
      EXPECT_TRUE(outside->sounds.empty());
    } else {
      ASSERT_EQ(outside->words.size(), 1u);
      EXPECT_EQ(outside->words[0].name, "combo_word");
      EXPECT_EQ(outside->words[0].index, c.word);
      // Sound names count from 1 and words from 0, so word 3 plays word_good4.
      EXPECT_EQ(outside->SoundPaths(),
                std::vector<std::string>{"Sounds/word/word_good" + std::to_string(c.word + 1)});
    }
    EXPECT_EQ(counters().matchCombo, 0);
    EXPECT_EQ(counters().currentCombo, 0);
  }
}

TEST_F(Score, ADecidedGameOnlyResetsTheCombo) {
  Build(Sketch{.middle = {"0/1"}});
  level().CheckWinOrLose();  // no goals: won
  ASSERT_TRUE(level().IsWin());
  // A combo of 5 earns word 2 in an undecided game, so the empty lists below are due to the win.
  counters().matchCombo = 5;
  level().ResetGameData();
  EXPECT_TRUE(outside->words.empty());
  EXPECT_TRUE(outside->sounds.empty());
  EXPECT_EQ(counters().matchCombo, 0);
}

TEST_F(Score, HitItemsPlayTheirCatalogueSound) {
  Build(Sketch{.middle = {"0/1"}});
  // The inside fields describe the sound of OnItemInterCrash, the outside one that of
  // OnItemExterCrash. The second must overlap in every case with a sound, so it has no field of
  // its own.
  struct Case {
    ITEM_ID id;
    std::string sound;  // "" for none
    float insideVolume;
    bool insideOverlaps;
    float outsideVolume;
  };
  for (const Case& c : {Case{ITEM_ID::MATCH_ITEM, "Sounds/sound_clear_piece", 1.0f, true, 1.0f},
                        Case{ITEM_ID::FIVE_STONE, "Sounds/sound_clear_stone", 0.5f, false, 0.2f},
                        Case{ITEM_ID::OIL, "Sounds/sound_clear_oil", 0.5f, false, 0.2f},
                        Case{ITEM_ID::ICE, "Sounds/sound_clear_ice", 0.5f, false, 0.2f},
                        Case{ITEM_ID::LOCK, "Sounds/sound_clear_lock", 1.0f, true, 1.0f},
                        Case{ITEM_ID::FENCE, "", 0, false, 0}}) {
    SCOPED_TRACE(ToInt(c.id));
    // One board serves all cases, and the checks read the sounds by index.
    outside->sounds.clear();
    Item& item = Create(c.id);
    level().OnItemInterCrash(item);
    level().OnItemExterCrash(item);
    if (c.sound.empty()) {
      EXPECT_TRUE(outside->sounds.empty());
      continue;
    }
    ASSERT_EQ(outside->sounds.size(), 2u);
    EXPECT_EQ(outside->sounds[0].path, c.sound);
    EXPECT_FLOAT_EQ(outside->sounds[0].volume, c.insideVolume);
    EXPECT_EQ(outside->sounds[0].parallel, c.insideOverlaps);
    EXPECT_EQ(outside->sounds[1].path, c.sound);
    EXPECT_FLOAT_EQ(outside->sounds[1].volume, c.outsideVolume);
    EXPECT_TRUE(outside->sounds[1].parallel);
  }
  outside->sounds.clear();
  Item& unknown = Create(ITEM_ID::MATCH_ITEM);
  // The id is changed only after the item is made, so the sound lookup meets an id that Create
  // never saw.
  unknown.baseData->id = ITEM_ID{42};
  level().OnItemInterCrash(unknown);
  EXPECT_EQ(outside->sounds.size(), 0u) << "no catalogue entry";
}

}  // namespace
}  // namespace board_test
