// `tessera-cli autoplay` end to end on the shipped resources: bots playing whole games of a fixture
// level and of a shipped one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "engine/level_manager.h"
#include "runtime/resources/resources.h"
#include "tool_run.h"
#include "tools/autoplay_bot.h"
#include "tools/run_game.h"

namespace tools_test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

std::string WinInOne() { return (Fixtures() / "run" / "win-in-one.json").string(); }

// Every run gets the shipped resources and --json ahead of the test's own options, so its standard
// output can be read line by line with Records.
ToolRun Autoplay(std::vector<std::string> extra) {
  std::vector<std::string> args{"autoplay", "--resources", GameResources(), "--json"};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunTool(args);
}

// Each output line must be JSON: a line that is not makes json::parse throw and the test fail, so
// every caller also checks that no plain text is mixed into the output. Matching records keep the
// order they were printed in, which the tests that compare games by position rely on.
std::vector<json> Records(const ToolRun& run, const std::string& event) {
  std::vector<json> records;
  for (const std::string& line : run.OutLines()) {
    json record = json::parse(line);
    if (record["event"] == event) records.push_back(record);
  }
  return records;
}

TEST(Autoplay, ReportsALevelWonInOneSwap) {
  const ToolRun run = Autoplay({"--level-file", WinInOne(), "--games", "5", "--seed", "10", "--jobs", "1"});
  // Stops here on failure, since front() and back() below must not be called on an empty list.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto games = Records(run, "game");
  ASSERT_EQ(games.size(), 5u);
  EXPECT_EQ(games.front()["seed"], 10);
  // Seeds count up from --seed, one per game, so five games from seed 10 end on seed 14.
  EXPECT_EQ(games.back()["seed"], 14);
  const auto levels = Records(run, "level");
  ASSERT_EQ(levels.size(), 1u);
  const json& level = levels.front();
  EXPECT_EQ(level["games"], 5);
  EXPECT_EQ(level["wins"], 5);
  EXPECT_EQ(level["winRate"], 1.0);
  EXPECT_EQ(level["movesUsed"]["mean"], 1.0);
  // Every game is won with its first swap, so the mean and the 95th percentile are the same
  // number.
  EXPECT_EQ(level["movesUsed"]["p95"], 1);
  EXPECT_GT(level["scoreMean"].get<double>(), 0);
  EXPECT_EQ(level["bestTenthWinRate"], 1.0);
  // One count for each result from 0 to 3 stars. Only their sum is checked, as each of the five
  // games must fall into exactly one of them; how many stars the win earns is left open.
  ASSERT_EQ(level["stars"].size(), 4u);
  int32_t starred = 0;
  for (const json& count : level["stars"]) starred += count.get<int32_t>();
  EXPECT_EQ(starred, 5);
}

TEST(Autoplay, TheRandomBotMissesWhereTheGreedyOneWins) {
  // The fixture's board has other swaps than the winning one, and a miss leaves no move.
  const ToolRun run = Autoplay({"--level-file", WinInOne(), "--games", "10", "--bot", "random", "--jobs", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int32_t wins = 0;
  // The wins are counted from the game records first, then held against the level record, so the
  // two must agree: 3 wins in ten games would have to give a rate of 0.3. Which games win is not
  // fixed here, only that at least one does not.
  for (const json& game : Records(run, "game")) wins += game["result"] == "win" ? 1 : 0;
  // A copy, because the list that Records returns is gone after this statement; at(0) throws if
  // there is no level record.
  const json level = Records(run, "level").at(0);
  EXPECT_EQ(level["wins"], wins);
  EXPECT_LT(wins, 10);
  EXPECT_DOUBLE_EQ(level["winRate"].get<double>(), wins / 10.0);
}

// The tutorial allows only a swap that makes no line: the bot tries it as a player would, the
// tutorial ends, and the game is won instead of waiting for ever.
TEST(Autoplay, ATutorialStepThatMakesNoLineDoesNotHoldTheBot) {
  const std::string level = (Fixtures() / "run" / "tutorial-dead-end.json").string();
  const ToolRun run = Autoplay({"--level-file", level, "--games", "1", "--jobs", "1", "--max-seconds", "60"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto games = Records(run, "game");
  ASSERT_EQ(games.size(), 1u);
  // A game stopped by the time limit would not end as a win, so this also shows that the bot got
  // past the tutorial by itself.
  EXPECT_EQ(games.front()["result"], "win");
  // The tutorial's swap that makes no line is not counted as a move; only the winning one is.
  EXPECT_EQ(games.front()["movesUsed"], 1);
}

// --moves replaces the level's limit: the one-swap win leaves the rest of the new limit, and the
// report gives the win rate for every limit from the fewest moves a win used to the most.
TEST(Autoplay, MovesReplacesTheLimitAndGivesTheWinRateForEachLimit) {
  const ToolRun run = Autoplay({"--level-file", WinInOne(), "--games", "3", "--jobs", "1", "--moves", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const json& game : Records(run, "game")) {
    EXPECT_EQ(game["movesUsed"], 1);
    // The new limit of 7 less the one move used.
    EXPECT_EQ(game["movesLeft"], 6);
  }
  const auto levels = Records(run, "level");
  ASSERT_EQ(levels.size(), 1u);
  // A list of pairs, move limit and win rate. The wins all used one move, so the fewest and the
  // most are both 1 and a single pair is left.
  EXPECT_EQ(levels.front()["winRateByMoves"], json::parse("[[1, 1.0]]"));

  const ToolRun text = RunTool({"autoplay", "--resources", GameResources(), "--level-file", WinInOne(), "--games",
                                "2", "--jobs", "1", "--moves", "7"});
  EXPECT_THAT(text.out, HasSubstr("win rate with at most N moves: 1: 100.0%\n"));
  EXPECT_EQ(Records(Autoplay({"--level-file", WinInOne(), "--games", "1", "--jobs", "1"}), "level")
                .front()
                .contains("winRateByMoves"),
            false)
      << "only with --moves";
}

TEST(Autoplay, WorkersAndShardsPlayTheSameGamesAsOneProcess) {
  // The random bot makes the games differ from seed to seed, so a game played with the wrong seed,
  // or put in the wrong place, is likely to show in the comparisons below.
  const std::vector<std::string> game{"--level", "1", "--games", "4", "--bot", "random"};
  const auto with = [&](std::vector<std::string> extra) {
    extra.insert(extra.begin(), game.begin(), game.end());
    // The check that follows is an EXPECT because an ASSERT returns without a value, which does
    // not compile in a lambda that returns the records.
    const ToolRun run = Autoplay(extra);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Records(run, "game");
  };
  const auto alone = with({"--jobs", "1"});
  ASSERT_EQ(alone.size(), 4u);
  // Whole lists are compared, so three workers must also report in seed order, whichever of them
  // finishes first.
  EXPECT_EQ(with({"--jobs", "3"}), alone);
  // Shard k of 2 takes every second game: the first gets indices 0 and 2, the second 1 and 3.
  // Giving the first shard two workers tests both ways of splitting at once.
  const auto first = with({"--jobs", "2", "--shard", "1/2"});
  const auto second = with({"--jobs", "1", "--shard", "2/2"});
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0], alone[0]);
  EXPECT_EQ(second[0], alone[1]);
  EXPECT_EQ(first[1], alone[2]);
  EXPECT_EQ(second[1], alone[3]);
}

TEST(Autoplay, RejectsBadUsage) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  };
  // A command line that is refused as such exits with 2; a well-formed one that names a level that
  // does not exist exits with 1.
  const std::vector<Case> cases{
      {{}, 2, "give --level N..., --level-file FILE or --all"},
      {{"--level", "1", "--shard", "3/2"}, 2, "--shard"},
      {{"--level", "1", "--bot", "clever"}, 2, "--bot"},
      {{"--level", "1", "--games", "0"}, 2, "--games"},
      {{"--level", "1", "--all"}, 2, "excludes"},
      {{"--level", "999"}, 1, "Levels/999: not found"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Autoplay(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_TRUE(Records(run, "game").empty());
  }
}

// The swaps a bot makes in one game of the shipped level 1.
std::vector<std::pair<int32_t, int32_t>> SwapsOfAGame(Tessera::Tools::BotKind kind, uint32_t seed,
                                                      std::string& result) {
  // The root is one setting shared by the whole process, so it is put back at the end and the
  // cache cleared, or later tests would go on with this game's resources.
  const auto previous = rt::Resources::Root();
  rt::Resources::SetRoot(GameResources());
  Tessera::Tools::Bot bot(kind, seed);
  std::vector<std::pair<int32_t, int32_t>> swaps;
  const Tessera::Tools::SwapChooser choose = [&] {
    const auto swap = bot.Choose(Tessera::LevelManager::Instance());
    // Each cell is packed into one number, row * 100 + column, so row 2, column 3 becomes 203.
    // When the bot finds no swap nothing is noted, and the empty choice is passed on to the game.
    if (swap) swaps.emplace_back(swap->from.row * 100 + swap->from.col, swap->to.row * 100 + swap->to.col);
    return swap;
  };
  std::ostringstream err;
  Tessera::Tools::RunSetup setup;
  setup.seed = seed;
  const auto end = Tessera::Tools::PlayChosenGame(setup, choose, err);
  // If the game cannot start, the reason takes the place of the result, so the test's failure
  // message can print it.
  result = end ? end->end.result + " " + std::to_string(end->end.score) : "not started: " + err.str();
  rt::Resources::ClearCache();
  rt::Resources::SetRoot(previous);
  return swaps;
}

TEST(AutoplayBot, TheSameSeedMakesTheSameSwapsAndResult) {
  for (const auto kind :
       {Tessera::Tools::BotKind::Greedy, Tessera::Tools::BotKind::Random, Tessera::Tools::BotKind::Planner}) {
    std::string first;
    std::string again;
    const auto swaps = SwapsOfAGame(kind, 5, first);
    EXPECT_FALSE(swaps.empty()) << first;
    EXPECT_EQ(SwapsOfAGame(kind, 5, again), swaps);
    EXPECT_EQ(again, first);
    std::string other;
    // The seed goes to both the bot and the game, so another seed must change the swaps; without
    // this check, a seed that was ignored would pass the test.
    EXPECT_NE(SwapsOfAGame(kind, 6, other), swaps);
  }
}

}  // namespace
}  // namespace tools_test
