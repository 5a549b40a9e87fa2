// `tessera-cli autoplay (--level N... | --level-file FILE | --all) [--games G] [--seed S] [--bot NAME]
// [--jobs J] [--shard K/N] [--moves M] [--save-replays DIR] [--json]` (or `--report FILE...` in place of
// the levels): a bot plays G whole games of each level, seeds S, S+1, …, through
// the touches a player makes, and the command reports how the level went for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay_report.h"
#include "tools/command.h"
#include "tools/game_options.h"

namespace Tessera::Tools {

class AutoplayCommand : public Command {
 public:
  CLI::App& Declare(CLI::App& cli) override;
  int Run(const Console& console) override;

 private:
  LevelOptions level_;
  bool all_ = false;
  int32_t games_ = 100;
  uint32_t seed_ = 1;
  std::string bot_ = "greedy";
  int32_t jobs_ = 0;  // 0: one per core
  std::string shard_ = "1/1";
  bool json_ = false;
  std::string resources_;
  double maxSeconds_ = 600;
  std::optional<int32_t> moves_;  // in place of each level's own move limit
  std::string replays_;           // the folder each game's recording goes to; empty: none kept
  std::vector<std::string> report_;  // game records to report on in place of playing

  int Report(const Console& console) const;
  // The game records (with --json) and each level's summary, in the order of `levels`.
  void WriteReport(const Console& console, const std::vector<GameRecord>& records,
                   const std::vector<int32_t>& levels) const;
};

}  // namespace Tessera::Tools
