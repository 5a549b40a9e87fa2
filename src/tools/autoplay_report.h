// What `tessera-cli autoplay` reports: one record per game played, and per level the figures a designer
// balances by. Game records are JSON Lines, so that the shares of a run split over machines can be merged.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessera::Tools {

struct GameRecord {
  int32_t level = 0;
  uint32_t seed = 0;
  std::string result;  // "win", "lose", "undecided" or "timeout"
  int32_t score = 0;
  int32_t movesUsed = 0;
  int32_t movesLeft = 0;  // when won, before the bonus phase spent them; 0 otherwise
  int32_t stars = 0;

  bool won() const { return result == "win"; }
};

nlohmann::ordered_json GameRecordJson(const GameRecord& record);
// The record of one JSON line written by GameRecordJson; empty for anything else.
std::optional<GameRecord> ParseGameRecord(std::string_view line);

struct LevelSummary {
  int32_t level = 0;
  int32_t games = 0;
  int32_t wins = 0;
  // The other ends: a game that timed out or failed to run is not a loss, and says so.
  int32_t losses = 0;
  int32_t undecided = 0;
  int32_t timeouts = 0;
  int32_t errors = 0;
  double winRate = 0;
  double movesUsedMean = 0;
  int32_t movesUsedP95 = 0;
  double scoreMean = 0;
  std::array<int32_t, 4> stars{};  // games ending with 0, 1, 2, 3 stars
  // The win rate of the best tenth of the games (at least one) by moves left.
  double bestTenthWinRate = 0;
  // With a move limit given: (moves, the share of games won using at most that many), from the fewest
  // moves a win used to the most. Hardly anything in play depends on the moves left, so this is the
  // win rate the level would have with each limit, to within a game or two.
  std::vector<std::pair<int32_t, double>> winRateByMoves;
};

// The summary of `games`, all of one level; `moveLimit` > 0 adds the win rate by moves.
LevelSummary Summarise(int32_t level, const std::vector<GameRecord>& games, int32_t moveLimit = 0);

void WriteSummaryText(std::ostream& out, const LevelSummary& summary);
nlohmann::ordered_json SummaryJson(const LevelSummary& summary);

// `--shard K/N`: this machine plays the seeds whose index i (0 for the first seed) has i % N == K - 1.
struct Shard {
  int32_t index = 1;  // K, from 1
  int32_t count = 1;  // N

  bool Plays(uint32_t seedIndex) const {
    return seedIndex % static_cast<uint32_t>(count) == static_cast<uint32_t>(index - 1);
  }
};

// The shard "K/N" names, or why it is not one.
std::optional<Shard> ParseShard(std::string_view text, std::string& error);

}  // namespace Tessera::Tools
