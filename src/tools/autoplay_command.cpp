/*
 * Plays many seeded games with a bot and sums them up per level, or makes the same summary from
 * saved records. Declare binds the options to the members that Run reads. Run checks the options,
 * opens the resources, chooses and installs the levels, spreads the list of games over workers
 * that call PlayOne, and passes the records to WriteReport. With --report, Run goes straight to
 * Report, which reads the records from files and ends in the same WriteReport, so both ways print
 * alike.
 */
#include "tools/autoplay_command.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/level_manager.h"
#include "levels/level_loader.h"
#include "runtime/resources/resource_cache.h"
#include "runtime/resources/resources.h"
#include "tools/autoplay_bot.h"
#include "tools/autoplay_merge.h"
#include "tools/autoplay_report.h"
#include "tools/autoplay_workers.h"
#include "tools/level_file_overlay.h"
#include "tools/level_lint.h"
#include "tools/run_game.h"
#include "tools/text_file.h"
#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

namespace fs = std::filesystem;


// The level and the seed are all that tells one game of a run from another; workers are given an
// index into a list of these.
struct Game {
  int32_t level = 0;
  uint32_t seed = 0;
};

// With `replays` not empty, the game's recording is written there as level<L>-seed<S>.json.
GameRecord PlayOne(const Game& game, BotKind kind, double maxSeconds, const fs::path& replays, std::ostream& err) {
  RunSetup setup;
  setup.level = game.level;
  setup.seed = game.seed;
  setup.maxSeconds = maxSeconds;
  if (!replays.empty()) {
    setup.keepReplay = [&](const Replay& replay) {
      const fs::path file = replays / fmt::format("level{}-seed{}.json", game.level, game.seed);
      const std::string failure = WriteTextFile(file, WriteReplay(replay).dump(1) + "\n");
      // A recording that cannot be written is only reported: the game's record keeps its result
      // and the run goes on.
      if (!failure.empty()) err << fmt::format("autoplay: cannot write the replay {}: {}\n", file.string(), failure);
    };
  }
  // The bot takes the game's own seed, so one number settles both the board and the bot's draws.
  // One bot serves the whole game because it remembers the hammers held at its last try; `choose`
  // refers to it, so it has to outlive PlayChosenGame.
  Bot bot(kind, game.seed);
  const SwapChooser choose = [&bot] { return bot.Choose(LevelManager::Instance()); };
  GameRecord record;
  record.level = game.level;
  record.seed = game.seed;
  const auto played = PlayChosenGame(setup, choose, err);
  if (!played) {
    // A game that could not be run still yields a record with its level and seed, so it is counted
    // as an error instead of vanishing from the totals.
    record.result = "error";
    return record;
  }
  record.result = played->end.result;
  record.score = played->end.score;
  record.stars = played->end.stars;
  record.movesLeft = record.won() ? played->movesAtWin : 0;
  // A win is measured at the moment of winning, not at the end of the game: 30 moves at the start
  // and 12 at the win give 18 used and 12 left. Any other game uses the moves at its end, so 30 at
  // the start and 0 at the end give 30. A negative difference becomes 0.
  record.movesUsed = std::max(0, played->movesAtStart - (record.won() ? played->movesAtWin : played->end.moves));
  return record;
}


// "\rautoplay: 120/400 games" on a terminal.
Progress ProgressBar(const Console& console) {
  // The bar is drawn only when the console's error stream is std::cerr itself and standard error
  // is a terminal. Otherwise an empty Progress is returned, which keeps carriage returns out of
  // files and captured output.
  if (&console.err != &std::cerr || ::isatty(STDERR_FILENO) == 0) return {};
  return [&err = console.err](size_t done, size_t total) {
    constexpr size_t kWidth = 30;
    // Whole-number division rounds down: 120 of 400 games fill 9 of the 30 places, and the bar is
    // full only when the last game is done. A total of 0 counts as full, which avoids dividing by
    // zero.
    const size_t filled = total > 0 ? done * kWidth / total : kWidth;
    err << fmt::format("\rautoplay [{:<{}}] {}/{} games", std::string(filled, '#'), kWidth, done, total)
        << (done == total ? "\n" : "") << std::flush;
  };
}

}  // namespace

CLI::App& AutoplayCommand::Declare(CLI::App& cli) {
  CLI::App& command =
      *cli.add_subcommand("autoplay", "Let a bot play whole games of levels and report how hard they are");
  // AddLevelOptions also declares --level-file, so it has to run before the get_option calls below
  // look that option up by name.
  CLI::Option* level = AddLevelOptions(command, level_, "Play", true);
  auto* all = command.add_flag("--all", all_,
                               "Play every shipped level: \"Levels/1\", \"Levels/2\", ... up to the first missing");
  level->excludes(all);
  command.get_option("--level-file")->excludes(all);
  command.add_option("--games", games_, "Games per level (default 100)")->type_name("G")->check(CLI::PositiveNumber);
  AddSeedOption(command, seed_, "Seed of the first game; the next games take S+1, S+2, ... (default 1)");
  command
      .add_option("--bot", bot_,
                  "random: any legal swap; greedy: the swap worth most now; planner: looks a swap ahead, values the "
                  "specials and combinations it sets up and uses boosters near the end (default greedy)")
      ->type_name("NAME")
      ->check(CLI::IsMember({"random", "greedy", "planner"}));
  command.add_option("--jobs", jobs_, "Games played at once, each worker a process of its own (default: one per core)")
      ->type_name("J")
      ->check(CLI::PositiveNumber);
  command
      .add_option("--shard", shard_,
                  "Play only share K of N: the games whose index i (0 for seed S) has i % N == K-1 (default 1/1)")
      ->type_name("K/N");
  command.add_flag("--json", json_, "JSON Lines: a \"game\" record per game, then a \"level\" record per level");
  AddResourcesOption(command, resources_);
  AddMaxSecondsOption(command, maxSeconds_, "a game");
  auto* report = command
                     .add_option("--report", report_,
                                 "Play nothing: make the report from the game records of these files (the --json "
                                 "output of runs, such as the shards of one run), as one run would have made it")
                     ->type_name("FILE...")
                     ->expected(1, -1);
  // Records bring their own levels, so --report is refused beside each of the three ways of
  // choosing levels.
  report->excludes(level)->excludes(all)->excludes(command.get_option("--level-file"));
  command
      .add_option("--save-replays", replays_,
                  "Write each game's recording to this folder (made if missing), level<L>-seed<S>.json, for "
                  "'tessera-cli replay' and 'tessera --replay'")
      ->type_name("DIR");
  command
      .add_option("--moves", moves_,
                  "Play with M moves in place of each level's own limit. With many moves, each game's \"moves used\" "
                  "is what it needed: the report adds the win rate the level would have with 1, 2, ... M moves")
      ->type_name("M")
      ->check(CLI::Range(1, 999));
  command.footer(
      "Each game is played to its end, bonus phase included, by touches at the squares as a player makes\n"
      "them; a lost game is not continued. Both bots are deterministic: the same seed, the same game.\n"
      "Per level: games, wins, win rate, how the others ended (lost, undecided, timed out, failed to\n"
      "run), moves used (mean, p95; moves left when won are not used), score (mean), how many games\n"
      "ended with 0, 1, 2 and 3 stars, and the win rate of the best 10% of the games by moves left.\n"
      "--json game record: {\"event\":\"game\",\"level\",\"seed\",\n"
      "\"result\":win|lose|undecided|timeout|error,\"score\",\"movesUsed\",\"movesLeft\",\"stars\"};\n"
      "level record: {\"event\":\"level\",\"level\",\"games\",\"wins\",\n"
      "\"ends\":{\"lose\",\"undecided\",\"timeout\",\"error\"},\"winRate\",\"movesUsed\":{\"mean\",\"p95\"},\n"
      "\"scoreMean\",\"stars\":[0,1,2,3 stars],\"bestTenthWinRate\"} (with --moves also \"winRateByMoves\":\n"
      "[[moves, win rate], ...] from the fewest moves a win used to the most).\n"
      "--report merges the game records of shards (or of any runs) into the report of one run: levels by\n"
      "number, games by seed; a game found twice or a line that is no record is an error (exit 1).\n"
      "Exit codes: 0 the games were played, 1 a level was rejected or a worker failed, 2 usage error.");
  return command;
}

namespace {

// Each level once, in the order given; with --all, the shipped ones (an error when there are none).
std::optional<std::vector<int32_t>> LevelNumbers(const Console& console, bool all, const std::vector<int32_t>& given) {
  std::vector<int32_t> numbers;
  for (const int32_t number : all ? ShippedLevelNumbers() : given) {
    // The search through the numbers already taken keeps the order given: 3 1 3 becomes 3, 1.
    // Without this a repeated level would be played and reported twice.
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  // An empty list is an error only with --all; with --level-file no numbers are given, and Run
  // does not use the list.
  if (all && numbers.empty()) {
    console.err << fmt::format("autoplay: no levels found under {}\n", (rt::Resources::Root() / "Levels").string());
    return std::nullopt;
  }
  return numbers;
}

// Prints every problem (the catalogue's once); true when every level can be played.
bool AllPlayable(const Console& console, const std::vector<ChosenLevel>& chosen) {
  bool playable = true;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (i == 0) {
      PrintProblems(console, chosen[i]);
    } else {
      for (const DataProblem& problem : chosen[i].report.problems) {
        console.err << FormatProblem(chosen[i].report.name, problem) << '\n';
      }
    }
    // The loop goes on after a level that cannot be played, so one run shows the problems of all
    // the chosen levels.
    playable = playable && chosen[i].Playable();
  }
  if (!playable) console.err << "autoplay: the levels cannot be played\n";
  return playable;
}

// The games of this shard: `count` seeds from `seed` on for each level.
std::vector<Game> ShardGames(const std::vector<int32_t>& levels, int32_t count, uint32_t seed, const Shard& shard) {
  std::vector<Game> games;
  for (const int32_t level : levels) {
    for (uint32_t index = 0; index < static_cast<uint32_t>(count); ++index) {
      // The index starts at 0 again for each level, so every level is divided among the shards in
      // the same way. With seed 1, five games and shard 2/3, the indices 1 and 4 are played, which
      // are seeds 2 and 5.
      if (shard.Plays(index)) games.push_back({level, seed + index});
    }
  }
  return games;
}

bool MakeReplayFolder(const Console& console, const std::string& folder) {
  // No folder means that no recordings were asked for, which counts as success.
  if (folder.empty()) return true;
  std::error_code made;
  fs::create_directories(folder, made);
  // A folder that is already there sets no error, so a later run can write into the same one.
  if (made) console.err << fmt::format("autoplay: cannot make the replay folder {}: {}\n", folder, made.message());
  return !made;
}

}  // namespace

int AutoplayCommand::Run(const Console& console) {
  // This comes before the check for a chosen level, because --report excludes the options that
  // choose one.
  if (!report_.empty()) return Report(console);
  if (!level_.Given() && !all_) {
    console.err << "autoplay: give --level N..., --level-file FILE or --all\nRun with --help for more information.\n";
    return kExitUsage;
  }
  if (!RequireFiniteSeconds(console, "autoplay", maxSeconds_)) return kExitUsage;
  std::string shardError;
  const std::optional<Shard> shard = ParseShard(shard_, shardError);
  if (!shard) {
    console.err << "autoplay: " << shardError << '\n';
    return kExitUsage;
  }
  const BotKind bot = *BotNamed(bot_);  // the option accepts only the bots' names
  // hardware_concurrency may return 0 when the number of cores is unknown; at least one worker is
  // used then.
  const int32_t jobs = jobs_ > 0 ? jobs_ : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));

  // Opened before the level numbers are looked up, since --all and its error message depend on the
  // resource root, and held until Run returns so that the games are played under it too.
  const ResourceScope resources(resources_);
  const std::optional<std::vector<int32_t>> numbers = LevelNumbers(console, all_, level_.levels);
  if (!numbers) return kExitProblems;
  // The chosen levels stand in for the shipped ones while the games are played.
  std::vector<ChosenLevel> chosen;
  if (!level_.file.empty()) {
    // A level file is chosen with number 0 in place of a level number; the number used from here
    // on is read back from the chosen level below.
    chosen.push_back(ChooseLevel(0, level_.file));
  } else {
    for (const int32_t number : *numbers) chosen.push_back(ChooseLevel(number, {}));
  }
  // All levels are checked before the first is installed, so a bad one stops the run before any
  // game is played.
  if (!AllPlayable(console, chosen)) return kExitProblems;
  std::vector<int32_t> levels;
  for (ChosenLevel& level : chosen) {
    if (moves_) OverrideMoves(level, *moves_);
    InstallStandIn(level);
    levels.push_back(level.level);
  }
  if (!MakeReplayFolder(console, replays_)) return kExitProblems;

  const std::vector<Game> games = ShardGames(levels, games_, seed_, *shard);
  std::string error;
  const auto records = PlayInWorkers(
      games.size(), jobs,
      [&](size_t game) { return PlayOne(games[game], bot, maxSeconds_, replays_, console.err); },
      ProgressBar(console), error);
  // When the workers fail there are no records at all, so no partial report is printed.
  if (!records) {
    console.err << "autoplay: " << error << '\n';
    return kExitProblems;
  }

  WriteReport(console, *records, levels);
  return kExitOk;
}

void AutoplayCommand::WriteReport(const Console& console, const std::vector<GameRecord>& records,
                                  const std::vector<int32_t>& levels) const {
  // Grouping gathers a level's games wherever they stand in `records`; with --json the game lines
  // keep the order of `records` and all come before the level lines.
  std::map<int32_t, std::vector<GameRecord>> byLevel;
  for (const GameRecord& record : records) {
    if (json_) WriteJsonLine(console.out, GameRecordJson(record));
    byLevel[record.level].push_back(record);
  }
  for (const int32_t level : levels) {
    // Going through `levels` and not the map keeps the order the levels were given in. A level
    // without games gets an empty list here, as with shard 3/3 of two games per level, where only
    // the indices 0 and 1 exist. A move limit of 0 stands for --moves not given.
    const LevelSummary summary = Summarise(level, byLevel[level], moves_.value_or(0));
    if (json_) {
      WriteJsonLine(console.out, SummaryJson(summary));
    } else {
      WriteSummaryText(console.out, summary);
    }
  }
}

int AutoplayCommand::Report(const Console& console) const {
  const std::optional<std::vector<GameRecord>> records = ReadGameRecords(report_, console.err);
  if (!records) return kExitProblems;
  std::vector<int32_t> levels;
  for (const GameRecord& record : *records) {
    // Only the level before is compared, so this relies on ReadGameRecords giving each level's
    // records together: 1, 1, 2, 2 makes 1, 2, but 1, 2, 1 would list level 1 twice and print its
    // summary twice.
    if (levels.empty() || levels.back() != record.level) levels.push_back(record.level);
  }
  WriteReport(console, *records, levels);
  return kExitOk;
}

}  // namespace Tessera::Tools
