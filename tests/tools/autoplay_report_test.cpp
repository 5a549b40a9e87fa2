// The figures autoplay reports per level, its game records, and how shards split the seeds.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/autoplay_report.h"

namespace {

using Tessera::Tools::GameRecord;
using Tessera::Tools::ParseGameRecord;
using Tessera::Tools::ParseShard;
using Tessera::Tools::Shard;

// The parameters come in another order than the record's fields: the score is third from the end
// here but stands before the moves there. Every game belongs to level 7.
GameRecord Game(uint32_t seed, const std::string& result, int32_t used, int32_t left, int32_t score, int32_t stars) {
  return {7, seed, result, score, used, left, stars};
}

TEST(AutoplayReport, SummarisesALevel) {
  // Twenty games: wins 1..10 with 10 - i moves left (seed 10 left most), ten losses.
  std::vector<GameRecord> games;
  // Win i uses 10 + i moves and leaves i, so seed 1 used 11 and seed 10 used 20 with 10 left.
  for (int32_t i = 1; i <= 10; ++i) games.push_back(Game(static_cast<uint32_t>(i), "win", 10 + i, i, 1000, 3));
  for (uint32_t i = 11; i <= 20; ++i) {
    // Seeds 11 to 17 are plain losses; 18, 19 and 20 each end in a way of their own. All ten used
    // 20 moves and scored nothing.
    games.push_back(Game(i, i == 20 ? "timeout" : i == 19 ? "error" : i == 18 ? "undecided" : "lose", 20, 0, 0, 0));
  }
  const auto summary = Tessera::Tools::Summarise(7, games);
  EXPECT_EQ(summary.level, 7);
  EXPECT_EQ(summary.games, 20);
  EXPECT_EQ(summary.wins, 10);
  EXPECT_EQ((std::array{summary.losses, summary.undecided, summary.timeouts, summary.errors}),
            (std::array{7, 1, 1, 1}));
  std::ostringstream text;
  Tessera::Tools::WriteSummaryText(text, summary);
  EXPECT_NE(text.str().find("ends: 10 won, 7 lost, 1 undecided, 1 timed out, 1 failed to run\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(summary.winRate, 0.5);
  // Games that were not won count too: the wins used 11 + ... + 20 = 155 moves and the others 10 *
  // 20 = 200, a mean of 17.75.
  EXPECT_DOUBLE_EQ(summary.movesUsedMean, (155.0 + 200.0) / 20);
  EXPECT_EQ(summary.movesUsedP95, 20);  // the 19th of 20 sorted
  EXPECT_DOUBLE_EQ(summary.scoreMean, 500.0);
  // The ten games without a win are counted under 0 stars.
  EXPECT_EQ(summary.stars, (std::array<int32_t, 4>{10, 0, 0, 10}));
  // A tenth of twenty is two games, and both must come from the wins.
  EXPECT_DOUBLE_EQ(summary.bestTenthWinRate, 1.0);
}

TEST(AutoplayReport, BestTenthRanksWinsWithNoMovesLeftAboveLosses) {
  // Ten games: one win with 0 moves left; the best tenth is that single win.
  std::vector<GameRecord> games;
  // The losses have 0 moves left just like the win, so ranking by moves left alone could not put
  // the win first.
  for (uint32_t i = 1; i <= 9; ++i) games.push_back(Game(i, "lose", 5, 0, 0, 0));
  games.push_back(Game(10, "win", 5, 0, 100, 1));
  EXPECT_DOUBLE_EQ(Tessera::Tools::Summarise(1, games).bestTenthWinRate, 1.0);
  // Eleven games take the best two.
  games.push_back(Game(11, "lose", 5, 0, 0, 0));
  // A tenth of eleven is rounded up to two games: the win and one loss, hence 0.5.
  EXPECT_DOUBLE_EQ(Tessera::Tools::Summarise(1, games).bestTenthWinRate, 0.5);
  // No games: zeros, not a division by zero.
  const auto none = Tessera::Tools::Summarise(1, {});
  EXPECT_EQ(none.games, 0);
  EXPECT_DOUBLE_EQ(none.winRate, 0.0);
  EXPECT_DOUBLE_EQ(none.bestTenthWinRate, 0.0);
}

TEST(AutoplayReport, GameRecordsSurviveTheirJsonLine) {
  // This seed is above 2147483647, so it survives only if it is written and read as unsigned.
  const GameRecord game = Game(4000000000u, "win", 3, 12, 5120, 2);
  const auto back = ParseGameRecord(Tessera::Tools::GameRecordJson(game).dump());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->seed, game.seed);
  EXPECT_EQ(back->result, "win");
  EXPECT_EQ(back->movesUsed, 3);
  EXPECT_EQ(back->movesLeft, 12);
  EXPECT_EQ(back->score, 5120);
  EXPECT_EQ(back->stars, 2);
  // Text that is no game record must give an empty result rather than throw: an empty line, an
  // object without fields, an array, another event, and a level of the wrong type.
  for (const char* line : {"", "{}", "[1]", R"({"event":"level","level":1})", R"({"event":"game","level":"x"})"}) {
    EXPECT_FALSE(ParseGameRecord(line)) << line;
  }
}

TEST(AutoplayShard, ParsesKOfN) {
  std::string error;
  const auto shard = ParseShard("3/8", error);
  ASSERT_TRUE(shard);
  EXPECT_EQ(shard->index, 3);
  EXPECT_EQ(shard->count, 8);
  // The index runs from 1 to the count, so 0/4 and 5/4 are both out of range. Trailing characters,
  // inner spaces and a count too large for 32 bits are refused as well.
  for (const char* bad : {"", "3", "0/4", "5/4", "1/0", "-1/4", "1/4x", "a/b", "2/ 4", "1/99999999999"}) {
    // Cleared each time, so that a message left by the string before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ParseShard(bad, error)) << bad;
    EXPECT_NE(error.find("--shard"), std::string::npos) << bad;
  }
}

TEST(AutoplayShard, TheShardsOfARunPlayEachSeedIndexOnce) {
  constexpr int32_t kShards = 3;
  // A multiset keeps duplicates, so an index played by two shards would show up; a plain set would
  // hide it.
  std::multiset<uint32_t> played;
  for (int32_t k = 1; k <= kShards; ++k) {
    for (uint32_t index = 0; index < 10; ++index) {
      // Shard k plays the indices whose remainder by the count is k - 1: of three shards, the
      // first takes 0, 3, 6 and 9.
      if (Shard{k, kShards}.Plays(index)) played.insert(index);
    }
  }
  EXPECT_EQ(played, (std::multiset<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE((Shard{2, 3}.Plays(4)));  // 4 % 3 == 1
  EXPECT_FALSE((Shard{1, 3}.Plays(4)));
}

}  // namespace
