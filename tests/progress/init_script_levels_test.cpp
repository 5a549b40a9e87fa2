/*
 * Checks how InitScript keeps level progress, using level files written by the fixture and a
 * preference store that is read back directly. Init counts the files and, on a first launch,
 * grants the starting stock, so files and stored keys must be in place before it is called.
 * LevelComplete then saves results and may unlock the next level, which is also reported through
 * the messages that TakeSent collects. Several tests compare the stored number with the one the
 * getter returns, because the getter limits it to the levels that have files.
 */
#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

// Adds a shortcut for a player with earlier progress.
class InitScriptLevelsTest : public ProgressTest {
 protected:
  // A player who has played before, stored at level `current`, starts a game that has level files
  // 1 to `lastFile`.
  void StartReturningPlayer(int32_t current, int32_t lastFile) {
    WriteLevels(1, lastFile);
    // With this flag set, Init takes the player for a returning one. It has to be stored before
    // Init runs, like the level below.
    store().SetInt("/FIRST_LAUNCH/", 1);
    store().SetInt("/CURRENT_LEVEL/", current);
    InitScript::Init();
  }
};

TEST_F(InitScriptLevelsTest, FirstLaunchGrantsTheStartingStockOnce) {
  WriteLevels(1, 3);
  EXPECT_EQ(InitScript::GetMaxLevel(), 1);  // before Init
  InitScript::Init();
  // The default of -1 tells a key that is missing from one that holds 0.
  EXPECT_EQ(store().GetInt("/FIRST_LAUNCH/", -1), 1);
  EXPECT_EQ(InitScript::GetCoinsCount(), 200);
  EXPECT_EQ(store().GetInt("HAMMERcount"), 3);
  EXPECT_EQ(store().GetInt("CROSScount"), 1);
  EXPECT_EQ(store().GetInt("COLORFULcount"), 1);
  EXPECT_EQ(InitScript::GetCurrentLevel(), 1);

  // Moves coins and hammers away from the starting stock, so a second grant would show: 200 - 50
  // leaves 150 coins and 3 - 2 leaves one hammer.
  InitScript::AddCoinsCount(-50);
  InitScript::AddProp(PropType::HAMMER, -2);
  InitScript::LevelComplete({.level = 1, .starCount = 2, .score = 900});
  // Drops the progress held in memory but not the store, as a restart would.
  ResetProgressState();  // the next start of the game
  InitScript::Init();
  EXPECT_EQ(InitScript::GetCoinsCount(), 150);
  EXPECT_EQ(store().GetInt("HAMMERcount"), 1);
  EXPECT_EQ(InitScript::GetCurrentLevel(), 2);
}

TEST_F(InitScriptLevelsTest, CountsLevelFilesUpToTheFirstGap) {
  struct Case {
    int32_t lastBeforeGap;
    int32_t resumeAt;  // 0: no files after the gap
    int32_t expected;
  };
  // Files 1 to 120 count as 120. With 51 missing the count stops at 50 although 52 to 120 exist,
  // and with file 1 missing it is 0.
  for (const Case c : {Case{120, 0, 120}, Case{50, 52, 50}, Case{0, 2, 0}}) {
    SCOPED_TRACE(c.expected);
    WriteLevels(1, c.lastBeforeGap);
    if (c.resumeAt > 0) WriteLevels(c.resumeAt, 120);
    InitScript::Init();
    EXPECT_EQ(InitScript::GetMaxLevel(), c.expected);
    EXPECT_EQ(store().GetInt("/MAX_LEVEL/", -1), c.expected);
    // Files left behind would fill the gap of the next case.
    std::filesystem::remove_all(rt::Resources::Root() / "Levels");
  }
}

TEST_F(InitScriptLevelsTest, WinningTheCurrentLevelUnlocksTheNextAndKeepsBestResults) {
  StartReturningPlayer(5, 10);

  InitScript::LevelComplete({.level = 5, .starCount = 2, .score = 1500});
  EXPECT_EQ(store().GetInt("/CURRENT_LEVEL/"), 6);
  // The newly unlocked level starts with 0 stars and a score of 0, unlike level 4 below, which has
  // no result stored and reads as -1.
  EXPECT_EQ(InitScript::GetStarCount(6), 0);
  EXPECT_EQ(InitScript::GetScore(6), 0);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"SubmitHighestLevel 6"});

  InitScript::LevelComplete({.level = 3, .starCount = 3, .score = 100});
  InitScript::LevelComplete({.level = 3, .starCount = 1, .score = 700});
  // Stars and score are kept as separate bests: the 3 stars come from the first replay, the 700
  // points from the second.
  EXPECT_EQ(InitScript::GetStarCount(3), 3);
  EXPECT_EQ(InitScript::GetScore(3), 700);
  EXPECT_EQ(InitScript::GetCurrentLevel(), 6);
  EXPECT_TRUE(TakeSent().empty());  // replays unlock nothing
  EXPECT_EQ(InitScript::GetStarCount(4), -1);
  EXPECT_EQ(InitScript::GetScore(4), -1);
}

TEST_F(InitScriptLevelsTest, TheLastLevelUnlocksPastTheFilesButReadsClamped) {
  StartReturningPlayer(4, 4);

  InitScript::LevelComplete({.level = 4, .starCount = 1, .score = 10});
  // The store moves on to 5 although there are four files, while the getter still returns 4.
  EXPECT_EQ(store().GetInt("/CURRENT_LEVEL/"), 5);
  EXPECT_EQ(InitScript::GetCurrentLevel(), 4);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"SubmitHighestLevel 5"});

  // Level 5 is refused although it is the stored current level, because it has no file; 0 and -3
  // lie below the first level. In each case the whole store must stay as it was.
  for (const int32_t outside : {5, 0, -3}) {
    SCOPED_TRACE(outside);
    const std::vector<rt::PrefEntry> before = store().Keys();
    InitScript::LevelComplete({.level = outside, .starCount = 3, .score = 99});
    const std::vector<rt::PrefEntry> after = store().Keys();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
    EXPECT_TRUE(TakeSent().empty());
  }
}

TEST_F(InitScriptLevelsTest, AStoredLevelAboveTheFilesIsClampedOnRead) {
  StartReturningPlayer(80, 30);  // an update removed levels
  EXPECT_EQ(InitScript::GetCurrentLevel(), 30);
  // The limit applies to the value returned: neither the state in memory nor the store is lowered
  // to 30.
  EXPECT_EQ(GetProgressState().currentLevel, 80);
  EXPECT_EQ(store().GetInt("/CURRENT_LEVEL/"), 80);
}

TEST_F(InitScriptLevelsTest, FlagsThatCountAnyNonZeroValue) {
  EXPECT_TRUE(InitScript::CheckFirstPlay());
  EXPECT_TRUE(InitScript::CheckFirstShowRate());
  EXPECT_TRUE(InitScript::CheckShowRate(9));
  // The values 2, -1 and 5 show that a flag counts as set when it is not zero, not just when it is
  // 1.
  store().SetInt("/FIRST_PLAY/", 2);
  store().SetInt("/FIRST_SHOW_RATE/", -1);
  store().SetInt("/SHOW_RATE/9", 5);
  EXPECT_FALSE(InitScript::CheckFirstPlay());
  EXPECT_FALSE(InitScript::CheckFirstShowRate());
  EXPECT_FALSE(InitScript::CheckShowRate(9));
  // The rate flag is stored per number, so setting it for 9 leaves 10 untouched.
  EXPECT_TRUE(InitScript::CheckShowRate(10));
}

}  // namespace
}  // namespace Tessera::testing
